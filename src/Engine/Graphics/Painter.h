#pragma once

// What a graphic draws with, in its object's own coordinates. Clipping and the groups' alpha are applied for it.

#include <array>
#include <span>

#include "Engine/Assets/Asset.h"

namespace Engine {

class TextLayout;

struct TextPaint {
    Color top;
    Color bottom = top;
    // Widens every stroke by this much on each side.
    float spread = 0;
    bool usesMarkup = true;
    // In place of top and bottom: each glyph's corners, anticlockwise from the lower left.
    std::span<const Color> corners;
};

class Painter {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;  // (0, 0) is the sprite's lower left corner, (1, 1) its upper right
        Color color;
    };
    static constexpr std::size_t maxCorners = 8;

    // A convex shape; without a sprite, of plain colour. `magnification` is how many times its own size the sprite is
    // shown, and chooses how fine a copy of it is used.
    virtual void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, float magnification) = 0;
    virtual void DrawText(const TextLayout& text, Vector2 topLeft, const TextPaint& paint) = 0;

    void DrawRect(const Rect& rect, Color color) { DrawSprite({}, rect, color); }
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);

protected:
    ~Painter() = default;
};

// The whole of a sprite over a rectangle.
std::array<Painter::Corner, 4> Quad(const Rect& rect, Color top, Color bottom);

// How many times its own size a sprite is when it is shown that large; 1 for no sprite.
float Magnification(const Sprite& sprite, Vector2 shownSize);

}  // namespace Engine
