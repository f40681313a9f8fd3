#pragma once

// A number in digit pictures that ends at its object's position. Its slots are made once, so a change costs little.
//
//     <SpriteNumber font="digit/white_" slots="10" commas="true" height="70"/>

#include <array>

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class SpriteNumber : public Component {
public:
    void UpdateSpriteNumber(std::int64_t number) const;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    Ref<Image> AddSlot(const Sprite& sprite, float x) const;

    std::string font_;
    int slotCount_ = 1;
    bool hasCommas_ = false;
    float height_ = 0;

    std::array<Sprite, 10> digitSprites_;
    // From the ones up.
    std::vector<Ref<Image>> numbersArray_;
    std::vector<Ref<Image>> commaArray_;
};

}  // namespace Zd::Scenes::Main
