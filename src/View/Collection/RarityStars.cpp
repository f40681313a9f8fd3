/*
 * Picks the star picture for a rarity: 6 is capped to four stars, 0 or less gives an empty sprite.
 */
#include "View/Collection/RarityStars.h"

#include "Engine/Assets/Resources.h"

namespace Zd::View {

REGISTER_COMPONENT(RarityStars);

void RarityStars::Show(int rarity) const {
    constexpr int mostStars = 4;
    GetComponent<Image>()->SetSprite(
        rarity > 0 ? Resources::GetSprite(Format("ui/stars_{0}", std::min(rarity, mostStars))) : Sprite());
}

}  // namespace Zd::View
