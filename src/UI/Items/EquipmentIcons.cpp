/*
 * Fills the icons of the equipped costume and supporters from the player's tables. Each update
 * reads the tables when it is called, so it must be called again after the equipment changes.
 */
#include "UI/Items/EquipmentIcons.h"

#include "API/Master/ItemTables.h"
#include "API/Player/CollectionTables.h"
#include "Common/Assets/AssetManager.h"

namespace Zd::UI {

REGISTER_COMPONENT(EquipmentIcons);

void EquipmentIcons::UpdateEquipCosplay() const {
    const auto worn = APIData::userCosplayHolder.GetByEquiptment();
    // An empty sprite clears the picture of a costume that is no longer worn.
    if (!worn) return ShowNow(imageEquipCosplay, {});
    ShowWhenLoaded(imageEquipCosplay, AssetManager::LoadIcon(InventoryData::IdCosplay, worn->cosplayId));
}

void EquipmentIcons::UpdateEquipSupporter() const {
    const auto set = APIData::userSupporterHolder.GetByEquiptmentAll();
    for (int slot = 0; slot < imageEquipSupporters.Count(); ++slot) {
        const Ref<Image>& image = imageEquipSupporters[slot];
        // Slots beyond the set are hidden and skipped, so At gets no index past its end: with two
        // supporters, slot 2 is switched off.
        image->SetActive(slot < std::ssize(set));
        if (!image->IsActiveSelf()) continue;
        ShowWhenLoaded(image, AssetManager::LoadIcon(InventoryData::IdSupporter, At(set, slot)->supporterId));
    }
}

}  // namespace Zd::UI
