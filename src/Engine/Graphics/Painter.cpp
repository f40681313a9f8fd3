/*
 * Turns a rectangle into the four-cornered polygon that a painter draws, and measures how far its
 * sprite is enlarged.
 */
#include "Engine/Graphics/Painter.h"

namespace Engine {

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    DrawPolygon(sprite, Quad(rect, color, color), Magnification(sprite, rect.Size()));
}

std::array<Painter::Corner, 4> Quad(const Rect& rect, Color top, Color bottom) {
    return {{{rect.min, {0, 0}, bottom},
             {{rect.max.x, rect.min.y}, {1, 0}, bottom},
             {rect.max, {1, 1}, top},
             {{rect.min.x, rect.max.y}, {0, 1}, top}}};
}

// The more enlarged side decides: a 100 x 50 sprite shown at 200 x 200 gives max(2, 4) = 4.
float Magnification(const Sprite& sprite, Vector2 shownSize) {
    return sprite ? std::max(std::abs(shownSize.x) / sprite->size.x, std::abs(shownSize.y) / sprite->size.y) : 1;
}

}  // namespace Engine
