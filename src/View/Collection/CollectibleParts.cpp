/*
 * Draws a costume or companion from a Collectible that the caller has already looked up. Neither
 * part keeps the item, so Show has to be called again after a change.
 */
#include "View/Collection/CollectibleParts.h"

#include "Common/Assets/AssetManager.h"
#include "UI/Widgets/SliderGuage.h"

namespace Zd::View {

REGISTER_COMPONENT(CollectiblePortrait);
REGISTER_COMPONENT(LevelGauge);

void CollectiblePortrait::Show(const Model::Collectible& item, bool asSilhouette) const {
    constexpr Color silhouette = Color::Hex(0x24104C, 0.42F);
    ShowWhenLoaded(imageMain, AssetManager::LoadIconDetail(item.inventoryId, item.id));
    // The plain colour is set as well, or a portrait shown again would keep its silhouette.
    imageMain->color = asSilhouette ? silhouette : Color{};
    rariryBackground->switchNo = item.rarity;
    rareParent->Show(item.rarity);
}

void LevelGauge::Show(const Model::Collectible& item) const {
    const Ref<SliderGuage> gauge = GetComponent<SliderGuage>();
    if (item.IsMaxLevel()) {
        // At the top level there is no next goal, so 1 of 1 draws a full bar. Below it, 3 copies
        // of 10 read "3/10".
        gauge->Initialize(0, 1, 1, "Lv.MAX");
    } else {
        gauge->Initialize(0, item.neededCount, item.count, Format("{0}/{1}", item.count, item.neededCount));
    }
    imageLevelupOK->SetActive(item.HasCopiesForLevelUp());
}

}  // namespace Zd::View
