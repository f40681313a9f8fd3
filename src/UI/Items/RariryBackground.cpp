/*
 * Adds the pictures in the order of rarity 1 to 4, because SpriteIndex looks for rarity 3 at index
 * 2.
 */
#include "UI/Items/RariryBackground.h"

namespace Zd::UI {

void RariryBackground::Configure(const LayoutNode& node) {
    for (int rarity = 1; rarity <= 4; ++rarity) {
        AddSprite(node.Get(Format("spriteStar{0}", rarity), Resources::GetSprite(Format("ui/rarity_{0}", rarity))));
    }
}

REGISTER_COMPONENT(RariryBackground);

}  // namespace Zd::UI
