/*
 * Lays out a whole number as a row of pictures, from right to left, ending at x = 0. Awake loads
 * the digit pictures by the configured name prefix and builds the slots, ones first; updates then
 * only swap pictures and switch slots on or off. An update before Awake finds no slots and changes
 * nothing.
 */
#include "Scenes/Main/Hud/SpriteNumber.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(SpriteNumber);

namespace {

constexpr int groupLength = 3;
// In heights. The pictures have a margin, and overlap.
constexpr float digitAdvance = 0.58F;
constexpr float commaAdvance = 0.22F;

}  // namespace

void SpriteNumber::Configure(const LayoutNode& node) {
    font_ = node.Require<std::string>("font");
    slotCount_ = node.Require<int>("slots");
    height_ = node.Require<float>("height");
    node.Read("commas", hasCommas_);
}

void SpriteNumber::Awake() {
    for (int digit = 0; digit < 10; ++digit) digitSprites_[digit] = Resources::GetSprite(font_ + ToString(digit));

    float right = 0;
    const auto place = [&](const Sprite& sprite, float advance) {
        right -= advance * height_;
        // x is the slot's centre. At height 100 the first digit moves right to -58 and is centred
        // on -29.
        return AddSlot(sprite, right + advance * height_ / 2);
    };
    for (int slot = 0; slot < slotCount_; ++slot) {
        // With seven slots, commas go in before slots 3 and 6, as commaArray_ entries 0 and 1.
        if (hasCommas_ && slot > 0 && slot % groupLength == 0) {
            commaArray_.push_back(place(Resources::GetSprite(font_ + "comma"), commaAdvance));
        }
        numbersArray_.push_back(place(digitSprites_[0], digitAdvance));
    }
    UpdateSpriteNumber(0);
}

Ref<Image> SpriteNumber::AddSlot(const Sprite& sprite, float x) const {
    const Ref<Image> image = Object::Create("slot", GetObject())->AddComponent<Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    image->GetTransform().SetSize(sprite->size * (height_ / sprite->size.y));
    image->GetTransform().SetAnchoredPosition({x, 0});
    return image;
}

void SpriteNumber::UpdateSpriteNumber(std::int64_t number) const {
    number = std::max<std::int64_t>(number, 0);
    // Digits beyond the last slot are dropped: with three slots, 1234 shows as 234.
    for (int slot = 0; slot < std::ssize(numbersArray_); ++slot, number /= 10) {
        const bool shown = slot == 0 || number > 0;
        numbersArray_[slot]->SetEnabled(shown);
        if (shown) numbersArray_[slot]->SetSprite(digitSprites_[number % 10]);
        if (hasCommas_ && slot > 0 && slot % groupLength == 0) commaArray_[slot / groupLength - 1]->SetEnabled(shown);
    }
}

}  // namespace Zd::Scenes::Main
