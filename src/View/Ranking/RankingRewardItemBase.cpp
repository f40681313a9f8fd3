#include "View/Ranking/RankingRewardItemBase.h"

#include "Common/Assets/AssetManager.h"

namespace Zd::View {

REGISTER_COMPONENT(RankingRewardItemBase);

void RankingRewardItemBase::UpdateReward(const Row<RunClassRankingPrizeInventoryEntity>& prize) const {
    if (prize) UpdateReward(RankingReward{prize->inventoryId, prize->inventoryForeignId, prize->inventoryCount});
}

void RankingRewardItemBase::UpdateReward(const RankingReward& reward) const {
    if (reward.inventoryId == 0) return;
    textRewardCount->SetText(Format("x{0:#,0}", reward.count));
    ShowWhenLoaded(imageReward, AssetManager::LoadIconReward(reward.inventoryId, reward.foreginId));
}

}  // namespace Zd::View
