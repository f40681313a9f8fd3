/*
 * Fills the head of the ranking scene from the period, the class and the player's own result. The
 * period is in one of three phases, running, being counted or fixed, and this decides which texts
 * are visible and what they say.
 */
#include "View/Ranking/RankingInfo.h"

#include "Common/DateTimeExtension.h"

namespace Zd::View {

REGISTER_COMPONENT(RankingInfo);

void RankingInfo::UpdateRanking(const Row<RunRankingEntity>& period, const Row<RunClassEntity>& runClass,
                                const APIResponseValuesRanking& own) const {
    ownRow->UpdateItemOwner(own.ranking, own.hiscore, own.userName, own.cosplayId, period->IsRankingFixedInterval());
    classInfo->UpdateRankingClassInfo(runClass);
    SetRankingStateInfo(period);
}

void RankingInfo::SetRankingStateInfo(const Row<RunRankingEntity>& period) const {
    const bool isFixed = period->IsRankingFixed();
    // Covers both counting and fixed, so exactly one of textState and textStateEnd is visible. The
    // fixed case must be tested first below, or it would be shown as counting.
    const bool isOver = isFixed || period->IsRankingFixedInterval();
    textPeriod->SetActive(!isFixed);
    textState->SetActive(!isOver);
    textStateEnd->SetActive(isOver);

    if (isFixed) {
        textStateEnd->SetText("ランキング終了！");
        textExplain->SetText("※ごほうびはプレゼントボックスよりお受け取りください。");
    } else if (isOver) {
        textPeriod->SetText("集計期間：" + DateTimeExtension::UntilText(period->rankingFix));
        textStateEnd->SetText("ランキング集計中！");
        // A full-width space: the line looks blank but is not empty.
        textExplain->SetText("\u3000");
    } else {
        textPeriod->SetText(DateTimeExtension::PeriodEndText(period->rankingEnd));
        textState->SetText("ランキング開催中！");
        textExplain->SetText("※ランキングは5分毎に更新されます。");
    }
}

}  // namespace Zd::View
