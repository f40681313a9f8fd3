#pragma once

// Flies gained balls or medals from a point of the screen into their counter in the header.

#include "Common/Prelude.h"

namespace Zd::Scenes::Home {

class HomeGainItemContorller : public Component {
public:
    // From a world position; with `isViewInventoryDetail` the count pops up there first. Other items show nothing.
    void MakeGainAnimation(Vector3 position, int inventoryId, int inventoryCount, bool isViewInventoryDetail);

private:
    void Configure(const LayoutNode& node) override;
    Routine Fly(Vector3 from, bool isBall, int count, bool showsCount);
    void MakeViewInventoryDetail(Vector3 at, const Sprite& sprite, int count) const;
    void MakeViewMovingItem(Vector3 from, Vector3 to, const Sprite& sprite) const;
    Ref<Object> MakeGainObject(Vector3 at, const Sprite& sprite, const std::string& text) const;

    Bound<Object> gainObjectBase{this, "gainObjectBase"};
    // The header's icons, which lend their pictures too.
    Bound<Image> transBall{this, "transBall"};
    Bound<Image> transMedal{this, "transMedal"};

    int gainObjectConterMax_ = 30;
    float labelRise_ = 5;
};

}  // namespace Zd::Scenes::Home
