/*
 * Turns an item key into a picture on the Image beside it. The setters choose the asset to load,
 * and Show passes the pending picture on together with the steps that must follow its arrival.
 * InventoryReward builds on this for a picture with a count.
 */
#include "UI/Items/InventoryImage.h"

#include "Common/Assets/AssetManager.h"
#include "Engine/Assets/Resources.h"

namespace Zd::Common {

void InventoryImage::SetInventoryIcon(InventoryKey item, bool isSetNativeSize) const {
    Show(AssetManager::LoadIcon(item.inventoryId, item.foreignId), isSetNativeSize);
}

void InventoryImage::SetInventoryDetail(InventoryKey item, bool isSizeS, bool isSetNativeSize) const {
    Show(AssetManager::LoadDetail(item.inventoryId, item.foreignId, isSizeS), isSetNativeSize);
}

// The ticket is tested first because its sprite comes from Resources, not from AssetManager.
void InventoryImage::SetInventoryIconReward(InventoryKey item, bool isSetNativeSize) const {
    // No bundle has a ticket, but one can be given as a present.
    if (item.inventoryId == InventoryData::IdGachaTicket) return ShowNow(image(), Resources::GetSprite("icon/ticket"));
    Show(AssetManager::LoadIconReward(item.inventoryId, item.foreignId), isSetNativeSize);
}

void InventoryImage::Show(Task<Sprite> picture, bool isSetNativeSize) const {
    // The callback can run after this call has returned, so it holds its own reference to the
    // image. The native size depends on the sprite, so it has to wait for the picture as well.
    ShowWhenLoaded(image(), std::move(picture), [target = image(), isSetNativeSize] {
        target->SetEnabled(true);
        if (isSetNativeSize) target->SetNativeSize();
    });
}

void InventoryReward::UpdateReward(const InventoryDetail& inventoryDetail, int rewardCount) const {
    // The detail converts to an InventoryKey by itself.
    inventoryImage->SetInventoryIconReward(inventoryDetail, true);
    textRewardCount->SetText(Format("x{0}", rewardCount));
}

REGISTER_COMPONENT(InventoryImage);
REGISTER_COMPONENT(InventoryReward);

}  // namespace Zd::Common
