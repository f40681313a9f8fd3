/*
 * Fills the cells of the ranking scene's lists: players, prize ranges and classes with their best
 * players. Each setup finds the component on the cell and hands it the row, adding the owner's
 * rank where the cell needs it. That rank is read when a cell is filled, so it must be set on the
 * setup beforehand; a later change reaches only cells filled after it.
 */
#include "View/Ranking/RankingLists.h"

#include "View/Ranking/RankingClassInfo.h"
#include "View/Ranking/RankingRewardItemBase.h"

namespace Zd::View {

// The prizes of one range of ranks.
class RankingRewardItem : public Component {
public:
    void UpdateItem(const RankingRules::PrizeGroup& group, std::int64_t ownerRanking) {
        ShowPrizes(group);
        // An empty group has no first prize to read, so only the hiding of old prizes is done for
        // it.
        if (group.empty()) return;
        textRanking->SetText(RankingRules::RangeText(group));
        const auto& first = group.front();
        // The lower bound is at least 1, so a rank of 0 is never highlighted, even if a range
        // starts at 0. For a range of 2 to 10, ranks 2 and 10 are both inside.
        highlight->SetActive(ownerRanking >= std::max(1, first->rankingMin.Get()) && ownerRanking <= first->rankingMax);
    }

private:
    // Copies of rewardBase are added when needed and never removed. A cell that showed three
    // prizes and now gets one hides the other two and keeps them for later use.
    void ShowPrizes(const RankingRules::PrizeGroup& group) {
        while (prizes_.size() < group.size()) {
            prizes_.push_back(Instantiate(rewardBase, rewardBase->Parent())->GetComponent<RankingRewardItemBase>());
        }
        for (std::size_t i = 0; i < prizes_.size(); ++i) {
            prizes_[i]->SetActive(i < group.size());
            if (i < group.size()) prizes_[i]->UpdateReward(group[i]);
        }
    }

    Bound<Object> highlight{this, "highlight"};
    Bound<Text> textRanking{this, "textRanking"};
    Bound<Object> rewardBase{this, "rewardBase"};
    std::vector<Ref<RankingRewardItemBase>> prizes_;
};

// A class and its best players, as many as the layout has lines for.
class RankingClassItem : public Component {
public:
    void UpdateItem(const ClassTops& tops) const {
        classInfo->UpdateRankingClassInfo(tops.runClassId);
        // Goes by the lines in the layout, not by the rows: with 3 lines and 2 rows the last line
        // is hidden, and with 5 rows the last two are not shown.
        for (int i = 0; i < borders.Count(); ++i) {
            const bool hasRow = i < std::ssize(tops.rows);
            borders[i]->SetActive(hasRow);
            if (hasRow) borders[i]->UpdateItem(tops.rows[i]);
        }
    }

private:
    Bound<RankingClassInfo> classInfo{this, "classInfo"};
    BoundList<RankingBorderItem> borders{this, "border"};
};

REGISTER_COMPONENT(RankingRewardItem);
REGISTER_COMPONENT(RankingClassItem);
REGISTER_COMPONENT(RankingRecycleScrollSetup);
REGISTER_COMPONENT(RankingRewardRecycleScrollSetup);
REGISTER_COMPONENT(RankingClassRecycleScrollSetup);

void RankingRecycleScrollSetup::SetupCell(const Ref<Object>& cell, const Row<RankingUserRunRankingEntity>& row, int) {
    const auto item = cell->GetComponent<RankingTopItem>();
    item->SetOwnerRanking(ownerRanking);
    item->UpdateItem(row);
}

void RankingRewardRecycleScrollSetup::SetupCell(const Ref<Object>& cell, const RankingRules::PrizeGroup& group, int) {
    cell->GetComponent<RankingRewardItem>()->UpdateItem(group, ownerRanking);
}

void RankingClassRecycleScrollSetup::SetupCell(const Ref<Object>& cell, const ClassTops& tops, int) {
    cell->GetComponent<RankingClassItem>()->UpdateItem(tops);
}

}  // namespace Zd::View
