// The active ranking period: the player's standing, the lists and prizes of their class, and every class's best.

#include "API/Player/AccountTable.h"
#include "Model/HomeData.h"
#include "Scenes/SceneBase.h"
#include "Service/Modal/ShowModal.h"
#include "UI/Widgets/TabPages.h"
#include "View/Ranking/ModalRankingClassDetail.h"
#include "View/Ranking/RankingInfo.h"
#include "View/Ranking/RankingLists.h"
#include "View/System/ReloadNotice.h"

namespace Zd::Scenes::Ranking {

using namespace View;

// One request brings all that the scene shows. Initialize picks the period, ShowPeriod hands the
// answer to the panels, and ShowStandings decides for each panel whether the list or its note is
// seen.
class RankingSceneController : public SceneBase {
    Bound<Object> inPublish{this, "inPublish"};
    Bound<Object> outPublish{this, "outPublish"};
    Bound<Text> textRankingTitle{this, "textRankingTitle"};
    Bound<RankingInfo> rankingInfo{this, "rankingInfo"};
    Bound<ButtonOnClick> buttonClassDetail{this, "buttonClassDetail"};
    Bound<TabPages> rankingTypes{this, "rankingTypes"};
    Bound<Object> panelTop{this, "panelTop"};
    Bound<Object> panelBorder{this, "panelBorder"};
    Bound<Object> panelAllClass{this, "panelAllClass"};
    Bound<RankingRewardRecycleScrollSetup> rewardSetup{this, "scrollReward"};

    void OnAwake() override {
        Watch(buttonClassDetail->onClick, ShowModal<ModalRankingClassDetailForm>);
        Watch(rankingTypes->onTap, [](int type) {
            // Indexed by the tapped tab, so the voices must stay in the order of the tabs, one for
            // each.
            constexpr std::array voices{VoiceList::pibbo_114, VoiceList::pibbo_115, VoiceList::pibbo_116};
            Manager::Audio::PlayVOICE(At(voices, type));
        });
        SetUp(Initialize());
    }

    Routine Initialize() {
        const auto period = APIData::runRankingHolder.GetActiveOne();
        // Without an active period there is nothing to request. ShowOutOfPeriod ends the loading
        // state itself, because the early return skips the call further down.
        if (!period) {
            ShowOutOfPeriod();
            co_return;
        }
        APIRanking request;
        request.runRankingId = period->id.Get();
        const auto response = co_await request.SendRequest();
        // The same answer carries friends and sent presents, so the home data is brought up to
        // date along the way.
        Model::HomeData::instance().UpdateFriends(response.values->friends, response.values->sendPresents);

        // The panels are filled before the loading state is lifted, so the player does not see
        // them empty.
        ShowPeriod(period, *response.values);
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_113);
        ReloadCountDownTimer(period->rankingFix);
    }

    void ShowOutOfPeriod() {
        outPublish->SetActive(true);
        SceneAdditiveInitializeEnd();
        // The notice waits for the start of the next period. When none is known, no timer is set.
        if (const auto next = APIData::runRankingHolder.GetNextPublish()) ReloadCountDownTimer(next->rankingStart);
    }

    // The answer is not const because looking up a class with operator[] adds an empty list if the
    // class has none. A class without rows thus gives an empty panel instead of an error.
    void ShowPeriod(const Row<RunRankingEntity>& period, APIResponseValuesRanking& values) const {
        const auto runClass = APIData::userHolder.GetLoginUser()->GetRunClassEntity();
        const bool isCounting = period->IsRankingFixedInterval();
        inPublish->SetActive(true);
        textRankingTitle->SetText(period->name);
        rankingInfo->UpdateRanking(period, runClass, values);

        const auto showOwnClass = [&](const Ref<Object>& panel, const Rows<RankingUserRunRankingEntity>& rows) {
            const auto setup = panel->GetComponentInChildren<RankingRecycleScrollSetup>(true);
            // Set before the rows are shown, so that it is in place when they are drawn.
            setup->ownerRanking = values.ranking;
            ShowStandings(panel, *setup, rows, isCounting);
        };
        showOwnClass(panelTop, values.tops[runClass->id]);
        showOwnClass(panelBorder, values.borders[runClass->id]);
        // The rank is not final while the server counts, so the prize list gets 0 instead. A
        // player at rank 12 is passed as 0 during the count and as 12 otherwise.
        rewardSetup->ownerRanking = isCounting ? 0 : values.ranking.Get();
        rewardSetup->Show(RankingRules::PrizeGroups(runClass->id));
        RankingOtherClass(values.tops, isCounting);
    }

    void RankingOtherClass(const std::map<int, Rows<RankingUserRunRankingEntity>>& tops, bool isCounting) const {
        std::vector<ClassTops> classes;
        for (const auto& [runClassId, rows] : tops) {
            // Skips classes with nobody listed, including the empty entry that the lookup in
            // ShowPeriod may have added for the player's own class. The map is walked by ascending
            // class id, which gives the order of the list.
            if (!rows.empty()) classes.push_back({runClassId, rows});
        }
        const auto setup = panelAllClass->GetComponentInChildren<RankingClassRecycleScrollSetup>(true);
        ShowStandings(panelAllClass, *setup, std::move(classes), isCounting);
    }

    // A note stands in for the list while the server counts, and while there is nobody to list.
    template <class T>
    static void ShowStandings(const Ref<Object>& panel, ListSetup<T>& setup, std::vector<T> rows, bool isCounting) {
        // Worked out before the rows are moved into the list, since they cannot be relied on after
        // that. With 50 rows during the count, the note is shown and the hidden list is still
        // filled.
        const bool isListed = !isCounting && !rows.empty();
        panel->Child("scrollArea")->SetActive(isListed);
        panel->Child("aggregation")->SetActive(!isListed);
        setup.Show(std::move(rows));
    }

    void ReloadCountDownTimer(DateTime moment) { Keep(ShowReloadNoticeAt(moment, "ランキングが更新されました！")); }
};

REGISTER_COMPONENT(RankingSceneController);

}  // namespace Zd::Scenes::Ranking
