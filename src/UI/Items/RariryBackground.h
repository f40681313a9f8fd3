#pragma once

// The background of a rarity, at its native size: set `switchNo` to 1 to 4. The attributes spriteStar1 to spriteStar4
// replace the usual pictures.

#include "UI/Widgets/SpriteSwitcherBase.h"

namespace Zd::UI {

class RariryBackground : public SpriteSwitcherBase {
private:
    void Configure(const LayoutNode& node) override;
    int SpriteIndex(int rarity) const override { return rarity - 1; }
};

}  // namespace Zd::UI
