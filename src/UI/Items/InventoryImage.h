#pragma once

// An item's picture, and a reward: that picture with a count.

#include "API/Master/ItemTables.h"
#include "Common/InventoryDetail.h"
#include "Common/Prelude.h"

namespace Zd::Common {

// An item, however a caller names it.
struct InventoryKey {
    InventoryKey(int kind, int foreign) : inventoryId(kind), foreignId(foreign) {}
    InventoryKey(const Row<InventoryEntity>& kind, int foreign) : InventoryKey(kind->id, foreign) {}
    InventoryKey(const InventoryDetail& detail) : InventoryKey(detail.inventoryId, detail.inventoryForeignId) {}

    int inventoryId;
    int foreignId;
};

// Lies beside an Image, which stays empty until the picture of its latest request has arrived.
class InventoryImage : public Component {
public:
    void SetInventoryIcon(InventoryKey item, bool isSetNativeSize = false) const;
    void SetInventoryDetail(InventoryKey item, bool isSizeS, bool isSetNativeSize = false) const;
    // As the icon, but square for balls and medals.
    void SetInventoryIconReward(InventoryKey item, bool isSetNativeSize = false) const;

    Ref<Image> image() const { return GetComponent<Image>(); }

private:
    void Show(Task<Sprite> picture, bool isSetNativeSize) const;
};

// The picture takes its native size, so a layout that wants another scales it.
class InventoryReward : public Component {
public:
    void UpdateReward(const InventoryDetail& inventoryDetail, int rewardCount) const;

private:
    Bound<InventoryImage> inventoryImage{this, "inventoryImage"};
    Bound<Text> textRewardCount{this, "textRewardCount"};
};

}  // namespace Zd::Common
