#include "Engine/Graphics/Painter.h"

namespace Engine {

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    const std::array<Corner, 4> corners{{{rect.min, {0, 0}, color},
                                         {{rect.max.x, rect.min.y}, {1, 0}, color},
                                         {rect.max, {1, 1}, color},
                                         {{rect.min.x, rect.max.y}, {0, 1}, color}}};
    DrawPolygon(sprite, corners, Magnification(sprite, rect.Size()));
}

float Magnification(const Sprite& sprite, Vector2 shownSize) {
    return sprite ? std::max(std::abs(shownSize.x) / sprite->size.x, std::abs(shownSize.y) / sprite->size.y) : 1;
}

}  // namespace Engine
