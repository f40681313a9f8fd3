#pragma once

// A number in digit pictures. It lies on a row whose first child is the prototype of a character.

#include "Common/Prelude.h"

namespace Zd::Common {

class SpriteScore : public Component {
public:
    // With a comma between groups of three digits. The score is never negative.
    void ShowScore(std::int64_t score);
    std::int64_t Shown() const { return shown_; }

private:
    void Configure(const LayoutNode& node) override;
    Ref<Image> Place(std::size_t index);

    std::vector<Sprite> digitSprites_;
    Sprite commaSprite_;
    std::int64_t shown_ = 0;
};

}  // namespace Zd::Common
