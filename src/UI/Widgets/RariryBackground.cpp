/*
 * Reads four required sprites in the order of rarity, so that SpriteIndex's rarity - 1 picks the
 * matching one.
 */
#include "UI/Widgets/RariryBackground.h"

namespace Zd::UI {

REGISTER_COMPONENT(RariryBackground);

void RariryBackground::Configure(const LayoutNode& node) {
    for (const char* name : {"spriteStar1", "spriteStar2", "spriteStar3", "spriteStar4"}) {
        AddSprite(node.Require<Sprite>(name));
    }
}

}  // namespace Zd::UI
