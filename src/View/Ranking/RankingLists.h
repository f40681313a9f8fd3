#pragma once

// The setups of the ranking scene's lists.

#include "UI/Lists/ListInitializer.h"
#include "View/Ranking/RankingRules.h"
#include "View/Ranking/RankingTopItem.h"

namespace Zd::View {

// For the top list and the border list, which differ only in their cells.
class RankingRecycleScrollSetup : public ListInitializer<Row<RankingUserRunRankingEntity>> {
public:
    std::int64_t ownerRanking = 0;

private:
    void SetupCell(const Ref<Object>& cell, const Row<RankingUserRunRankingEntity>& row, int itemCount) override;
};

class RankingRewardRecycleScrollSetup : public ListInitializer<RankingRules::PrizeGroup> {
public:
    // The group that holds this rank is highlighted; 0 is in none.
    std::int64_t ownerRanking = 0;

private:
    void SetupCell(const Ref<Object>& cell, const RankingRules::PrizeGroup& group, int itemCount) override;
};

struct ClassTops {
    int runClassId = 0;
    Rows<RankingUserRunRankingEntity> rows;
};

class RankingClassRecycleScrollSetup : public ListInitializer<ClassTops> {
    void SetupCell(const Ref<Object>& cell, const ClassTops& tops, int itemCount) override;
};

}  // namespace Zd::View
