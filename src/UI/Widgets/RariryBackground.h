#pragma once

// Shows the background of the rarity in `switchNo`, from the sprites spriteStar1 to spriteStar4.

#include "UI/Widgets/SpriteSwitcherBase.h"

namespace Zd::UI {

class RariryBackground : public SpriteSwitcherBase {
    void Configure(const LayoutNode& node) override;
    int SpriteIndex(int rarity) const override { return rarity - 1; }
};

}  // namespace Zd::UI
