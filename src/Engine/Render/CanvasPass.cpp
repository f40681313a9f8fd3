/*
 * Walks the objects under a canvas, handing clip and alpha down from parent to child, and lets the
 * enabled elements paint through the Painter interface, which the pass implements itself. Walk
 * sets matrix_ and state_ before an object paints; DrawPolygon and DrawText rely on both to clip
 * their shapes and to choose pictures or glyphs of a fitting fineness. The shapes then go through
 * Emit, as the wallpaper's tiles do, which applies the alpha and converts to clip space.
 */
#include "Engine/Render/CanvasPass.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Engine/Graphics/Clip.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

namespace {

// From this share of the screen on, a cheaper way of filling is worth a draw call of its own.
constexpr float largeShare = 0.08F;
// In em: the height over which a text's gradient runs.
constexpr float capHeight = 0.75F;

// The recursion reaches the root first, so the elements take effect from the outermost inwards.
// The object's own are left out, because Walk applies them.
PaintState InheritedBy(const Object& object) {
    const Ref<Object> parent = object.Parent();
    if (!parent) return {Screen::Bounds()};
    PaintState state = InheritedBy(*parent);
    for (const auto& component : parent->Components()) {
        const auto* element = dynamic_cast<const CanvasElement*>(component.get());
        if (element && element->IsEnabled()) element->Affect(state);
    }
    return state;
}

// Left, right, below and above; those that the window has no room for are empty.
std::array<Rect, 4> BarsIn(Vector2 window) {
    constexpr float line = 8;
    const Vector2 outer = window * 0.5F;
    // In a window of 1000 by 600 units, with a picture reaching to 300 both ways, this is 308: the
    // left bar runs from -500 to -308, while the one below would run from -300 to -308 and is
    // empty.
    const Vector2 inner = Screen::Bounds().max + line;
    return {{{-outer, {-inner.x, outer.y}},
             {{inner.x, -outer.y}, outer},
             {-outer, {outer.x, -inner.y}},
             {{-outer.x, inner.y}, outer}}};
}

}  // namespace

void CanvasPass::Add(const Canvas& canvas) {
    Walk(*canvas.GetObject(), InheritedBy(*canvas.GetObject()), true);
}

void CanvasPass::AddWallpaper(const Sprite& tile) {
    const Vector2 window = Vector2(Screen::WindowPixels()) / Screen::PixelsPerUnit();
    const float texelsPerPixel = static_cast<float>(tile->pixels.x) / tile->size.x / Screen::PixelsPerUnit();
    const Region& region = sprites_.ForCanvas(tile, texelsPerPixel).LevelFor(texelsPerPixel);
    const Material material{atlas_.Use(region), false};
    // Emit multiplies by the alpha in here, so what the last canvas left must go.
    state_ = {};
    for (const Rect& bar : BarsIn(window)) {
        if (IsEmpty(bar)) continue;
        // A bar 192 wide takes four columns of tiles 50 wide, and clipping cuts the last to 42.
        const glm::ivec2 count = glm::ceil(bar.Size() / tile->size);
        for (int i = 0; i < count.x * count.y; ++i) {
            const glm::ivec2 cell(i % count.x, i / count.x);
            const Rect rect{bar.min + Vector2(cell) * tile->size, bar.min + Vector2(cell + 1) * tile->size};
            Polygon polygon(Quad(rect, {}, {}), Matrix(1));
            if (polygon.ClipTo(bar)) Emit(material, region, polygon, window);
        }
    }
}

void CanvasPass::Walk(const Object& object, PaintState state, bool isTop) {
    // The whole recursion shares this list, so an object has to finish painting before its first
    // child is walked.
    elements_.clear();
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const CanvasElement*>(component.get());
        if (!element || !element->IsEnabled()) continue;
        // A nested canvas is left out with all that is under it; it is drawn only when it is
        // handed to Add itself.
        if (element->IsCanvas() && !isTop) return;
        // Nothing paints until this loop has ended, so the state an element paints with includes
        // the effects of those after it.
        element->Affect(state);
        elements_.push_back(element);
    }
    if (state.alpha <= 0 || IsEmpty(state.clip)) return;

    matrix_ = &object.transform.LocalToWorld();
    state_ = state;
    for (const CanvasElement* element : elements_) Guarded([&] { element->Paint(*this); });
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Walk(*child, state, false);
    }
}

float CanvasPass::Zoom() const {
    // Taking the longer axis keeps enough detail where the scale is uneven: 2 by 0.5 counts as 2.
    return std::max(glm::length(Vector2((*matrix_)[0])), glm::length(Vector2((*matrix_)[1])));
}

void CanvasPass::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, float magnification) {
    if (std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a <= 0; })) return;
    Polygon polygon(corners, *matrix_);
    if (!polygon.ClipTo(state_.clip)) return;

    const float density = sprite ? static_cast<float>(sprite->pixels.x) / sprite->size.x : 1;
    const float texelsPerPixel = density / (magnification * Screen::PixelsPerUnit());
    // What is scaled down is usually on its way to full size.
    const SpriteCache::Entry& entry = sprites_.ForCanvas(sprite, texelsPerPixel / std::max(Zoom(), 1.0F));
    // The entry ignores a zoom below 1, but the level follows it. With 2 texels per pixel at full
    // size, a zoom of 0.5 asks for an entry for 2 and a level for 4, so growing changes only the
    // level.
    const Region& region = entry.LevelFor(texelsPerPixel / Zoom());
    Material material{atlas_.Use(region)};
    const float share = polygon.Area() / (Screen::Size().x * Screen::Size().y);
    if (share > largeShare) {
        if (!sprite) material.texture = nullptr;
        // One translucent corner, or any inherited fading, is enough to need blending.
        material.blends = !entry.opaque || state_.alpha < 1 ||
                          std::ranges::any_of(corners, [](const Corner& corner) { return corner.color.a < 1; });
        // Nothing under it can be seen.
        if (!material.blends && share > 0.9999F) batches.Clear();
    }
    Emit(material, region, polygon, Screen::Size());
}

void CanvasPass::DrawText(const TextLayout& text, Vector2 topLeft, const TextPaint& paint) {
    const float em = text.FontSize();
    // Ink may reach past the laid-out size, so the box that decides whether to skip the text is
    // widened.
    const Vector2 margin(em + paint.spread);
    const Rect box{topLeft - Vector2(0, text.Size().y) - margin, topLeft + Vector2(text.Size().x, 0) + margin};
    if ((paint.top.a <= 0 && paint.bottom.a <= 0) || !Polygon(Quad(box, {}, {}), *matrix_).ClipTo(state_.clip)) return;

    // An animated scale must not ask for new glyphs in every frame, so there are only two finenesses.
    const float density = Screen::PixelsPerUnit() * (Zoom() > 1.35F ? 2.0F : 1.0F);
    // At a density of 2, a coordinate of 3.3 becomes 3.5.
    const auto toWholePixels = [density](Vector2 point) { return glm::round(point * density) / density; };
    // Only text that is neither turned nor scaled can line up with the pixels. Its origin is
    // snapped here and the glyphs' offsets from it below, so that their sums are whole pixels too.
    const bool upright = glm::mat2(*matrix_) == glm::mat2(1);
    if (upright) {
        const Vector2 onScreen = Screen::FromCanvas(Vector2((*matrix_)[3]) + topLeft);
        topLeft += toWholePixels(onScreen) - onScreen;
    }
    for (const Glyph& glyph : text.Glyphs()) {
        if (glyph.kind != Glyph::Kind::Ink) continue;
        const GlyphCache::Entry& entry = glyphs_.Get(glyph, em * density, paint.spread * density);
        if (!entry.region.texture) continue;
        const Vector2 pen = topLeft + toWholePixels(glyph.position + glyph.offset * em);
        const auto colorAt = [&](float pixels) {
            if (glyph.color && paint.usesMarkup) return glyph.color->WithAlpha(glyph.color->a * paint.top.a);
            // The gradient runs from bottom at the pen's height to top at capHeight: with an em of
            // 40 and a density of 2, it gets there after 60 pixels.
            return Lerp(paint.bottom, paint.top, pixels / density / (em * capHeight));
        };
        const Rect rect{pen + entry.rect.min / density, pen + entry.rect.max / density};
        auto quad = Quad(rect, colorAt(entry.rect.max.y), colorAt(entry.rect.min.y));
        // Corner colours, where the paint has them, replace both the gradient and the markup.
        for (std::size_t i = 0; i < paint.corners.size(); ++i) quad.at(i).color = paint.corners[i];
        Polygon polygon(quad, *matrix_);
        if (polygon.ClipTo(state_.clip)) Emit({atlas_.Use(entry.region)}, entry.region, polygon, Screen::Size());
    }
}

void CanvasPass::Emit(Material material, const Region& region, const Polygon& polygon, Vector2 viewSize) {
    std::array<Vertex, Polygon::capacity> vertices;
    const Vector2 toClip = 2.0F / viewSize;
    std::size_t count = 0;
    for (const Corner& corner : polygon.Corners()) {
        // Positions count from the middle of the view: 400 in a view 800 wide becomes 1, the right
        // edge. Depth 1 lets nearer faces of the world hide the polygon when depth is tested.
        vertices[count++] = {Vector4(corner.position * toClip, 1, 1), region.Map(corner.uv), 0,
                             Premultiplied(corner.color.WithAlpha(corner.color.a * state_.alpha))};
    }
    batches.Add(material, std::span(vertices).first(count));
}

}  // namespace Engine
