#pragma once

// One prize of a ranking: its icon and count. Its template is RankingPrize.

#include "API/Master/RankingTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

struct RankingReward {
    int inventoryId = 0;
    int foreginId = 0;
    int count = 0;
};

class RankingRewardItemBase : public Component {
public:
    // An empty row, and a reward of no kind, change nothing.
    void UpdateReward(const Row<RunClassRankingPrizeInventoryEntity>& prize) const;
    void UpdateReward(const RankingReward& reward) const;

private:
    Bound<Image> imageReward{this, "imageReward"};
    Bound<Text> textRewardCount{this, "textRewardCount"};
};

}  // namespace Zd::View
