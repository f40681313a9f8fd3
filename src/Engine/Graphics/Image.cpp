/*
 * Draws a sprite or a plain colour as polygons. Paint finds the shown rectangle, cuts it down to
 * the filled part and hands that to a Brush, which stretches, slices, tiles or fans it out. Brush
 * corners go through CornerAt, where flipping and shading are applied, so that the pieces fit
 * together as one picture.
 */
#include "Engine/Graphics/Image.h"

#include <numbers>

#include <glm/common.hpp>

#include "Engine/Graphics/Clip.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Image);

namespace {

// Draws the pieces of one image, flipped and shaded as a whole.
struct Brush {
    Painter& painter;
    const Sprite& sprite;
    // The full rectangle, even if only a part is filled: texture coordinates, flipping and shading
    // are measured against it.
    Rect whole;
    Vector2 mirror;
    Color top;
    Color bottom;

    Painter::Corner CornerAt(Vector2 point, Vector2 uv) const {
        // Mirrors the place but not the texture coordinate: in a rectangle from 0 to 10, point 2
        // goes to 8. The colour follows the mirrored place, so a flipped image keeps its gradient
        // upright.
        const Vector2 position = whole.Center() + (point - whole.Center()) * mirror;
        return {position, uv, Lerp(bottom, top, (position.y - whole.min.y) / whole.Size().y)};
    }

    Vector2 UvAt(Vector2 point) const { return (point - whole.min) / whole.Size(); }

    void Piece(const Rect& rect, const Rect& uv, float magnification) const {
        // Borders of zero width and tiles outside the filled part end here.
        if (IsEmpty(rect)) return;
        const std::array corners{CornerAt(rect.min, uv.min), CornerAt({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}),
                                 CornerAt(rect.max, uv.max), CornerAt({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y})};
        painter.DrawPolygon(sprite, corners, magnification);
    }

    void Stretched(const Rect& part) const {
        Piece(part, {UvAt(part.min), UvAt(part.max)}, Magnification(sprite, whole.Size()));
    }

    // Where the borders do not fit they shrink evenly, so that round corners stay round.
    void Sliced(const Rect& rect) const {
        // The border holds left, top, right and bottom. As y grows upwards, the bottom (w) belongs
        // to the low corner.
        const Vector2 low(sprite->border.x, sprite->border.w);
        const Vector2 high(sprite->border.z, sprite->border.y);
        // Borders of 20 and 20 in a width of 30 give 0.75, and both axes then shrink by the
        // smaller value. The lower limit avoids dividing by zero where there is no border.
        const Vector2 room = rect.Size() / glm::max(low + high, 1e-3F);
        const float scale = std::min({1.0F, room.x, room.y});
        const std::array<Vector2, 4> at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        // Texture cuts stay at the full border, so a shrunken border still shows all of its
        // picture.
        const std::array<Vector2, 4> uv{Vector2(0), low / sprite->size, 1.0F - high / sprite->size, Vector2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Piece({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                      {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, scale);
            }
        }
    }

    void Tiled(const Rect& part, Vector2 offset) const {
        const Vector2 size = sprite->size;
        // Starts less than one tile before the rectangle: with tiles of 100, offsets of 0.25 and
        // 1.25 both start at -25. A width of 250 then takes ceil(275 / 100) = 3 tiles.
        const Vector2 origin = whole.min - glm::fract(offset) * size;
        const glm::ivec2 count = glm::ceil((part.max - origin) / size);
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                const Vector2 corner = origin + Vector2(x, y) * size;
                // A tile cut by the edge shows only its matching share: from -25 to 75, cut at 0,
                // it starts at 0.25 of the texture.
                const Rect tile = Intersection({corner, origin + Vector2(x + 1, y + 1) * size}, part);
                Piece(tile, {(tile.min - corner) / size, (tile.max - corner) / size}, 1);
            }
        }
    }

    // A fan of eighths, each of which ends on one side of the rectangle.
    void Radial(float amount, bool anticlockwise) const {
        const auto rim = [&](float eighths) {
            const float angle = eighths * std::numbers::pi_v<float> / (anticlockwise ? -4.0F : 4.0F);
            const Vector2 ray(std::sin(angle), std::cos(angle));
            // Dividing by the longer side pushes the ray out to the edge of the square: 0 eighths
            // give the middle of the top, (0.5, 1), and 1 gives the corner (1, 1).
            const Vector2 uv = 0.5F + ray * 0.5F / std::max(std::abs(ray.x), std::abs(ray.y));
            return CornerAt(whole.min + uv * whole.Size(), uv);
        };
        const float end = amount * 8;
        for (int eighth = 0; eighth < static_cast<int>(std::ceil(end)); ++eighth) {
            const auto from = static_cast<float>(eighth);
            // The last eighth may be partial: an amount of 0.3 ends at 2.4, so the third triangle
            // runs from 2 to 2.4.
            const std::array corners{CornerAt(whole.Center(), Vector2(0.5F)), rim(from), rim(std::min(from + 1, end))};
            painter.DrawPolygon(sprite, corners, Magnification(sprite, whole.Size()));
        }
    }
};

}  // namespace

void Image::Configure(const LayoutNode& node) {
    Graphic::Configure(node);
    plain = !node.Read("sprite", sprite_) && node.Find("color");
    node.Read("tiled", tiled);
    node.Read("preserveAspect", preserveAspect);
    node.Read("flipX", flipX);
    node.Read("flipY", flipY);
    node.Read("fill", fill);
    node.Read("fillAmount", fillAmount);
    node.Read("fillReversed", fillReversed);
}

void Image::SetSprite(Sprite sprite) {
    const Vector2 before = PreferredSize(unlimited);
    sprite_ = std::move(sprite);
    // A sprite of the same size needs no new layout.
    if (PreferredSize(unlimited) != before) GetObject()->MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (sprite_) GetTransform().SetSize(sprite_->size);
}

Vector2 Image::PreferredSize(float /*availableWidth*/) {
    return sprite_ ? sprite_->size : Vector2(0);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = ShownRect();
    if ((!sprite_ && !plain) || IsEmpty(rect)) return;
    const Brush brush{painter, sprite_, rect, {flipX ? -1 : 1, flipY ? -1 : 1}, TopColor(), BottomColor()};
    // A radial fill ignores tiling and borders. An amount that is not above 0, NaN included, draws
    // nothing.
    if (fill == Fill::radial) return brush.Radial(fillAmount > 0 ? Clamp01(fillAmount) : 0, fillReversed);

    const Rect part = FilledPart(rect);
    if (IsEmpty(part)) return;
    // Tiling is checked first, so a tiled sprite is not sliced even if it has a border.
    if (sprite_ && tiled) return brush.Tiled(part, textureOffset);
    if (sprite_ && sprite_->border != Vector4(0)) return brush.Sliced(part);
    brush.Stretched(part);
}

Rect Image::ShownRect() const {
    const Rect rect = GetTransform().LocalRect();
    if (!preserveAspect || !sprite_) return rect;
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 fits 4 and 2 times, and is shown
    // at 100 by 100 round the pivot.
    const Vector2 fit = rect.Size() / sprite_->size;
    const Vector2 size = sprite_->size * std::min(fit.x, fit.y);
    const Vector2 pivot = GetTransform().Pivot();
    return {-pivot * size, (1.0F - pivot) * size};
}

Rect Image::FilledPart(Rect rect) const {
    if (fill == Fill::none) return rect;
    const int axis = fill == Fill::horizontal ? 0 : 1;
    const float length = fillAmount > 0 ? rect.Size()[axis] * Clamp01(fillAmount) : 0;
    if (fillReversed) {
        // Moves the near edge instead of the far one: a quarter of 0 to 200 is then 150 to 200.
        rect.min[axis] = rect.max[axis] - length;
    } else {
        rect.max[axis] = rect.min[axis] + length;
    }
    return rect;
}

}  // namespace Engine
