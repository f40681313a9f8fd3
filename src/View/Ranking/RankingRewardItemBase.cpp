/*
 * Shows one prize's count at once and its icon when loaded. A prize row is first turned into a
 * RankingReward, so both kinds of call end in the same code.
 */
#include "View/Ranking/RankingRewardItemBase.h"

#include "Common/Assets/AssetManager.h"
#include "Common/Extensions.h"

namespace Zd::View {

REGISTER_COMPONENT(RankingRewardItemBase);

void RankingRewardItemBase::UpdateReward(const Row<RunClassRankingPrizeInventoryEntity>& prize) const {
    if (prize) UpdateReward(RankingReward{prize->inventoryId, prize->inventoryForeignId, prize->inventoryCount});
}

void RankingRewardItemBase::UpdateReward(const RankingReward& reward) const {
    // Returns before anything is written, so the previous count and icon remain.
    if (reward.inventoryId == 0) return;
    textRewardCount->SetText(CountText(reward.count));
    ShowWhenLoaded(imageReward, AssetManager::LoadIconReward(reward.inventoryId, reward.foreginId));
}

}  // namespace Zd::View
