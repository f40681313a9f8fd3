#pragma once

// Walks canvases and turns their graphics into batches. Clipping is done on the polygons, so it breaks no batch.

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/GlyphCache.h"
#include "Engine/Render/Polygon.h"
#include "Engine/Render/SpriteCache.h"

namespace Engine {

class CanvasPass final : private Painter {
public:
    CanvasPass(Atlas& atlas, SpriteCache& sprites, GlyphCache& glyphs)
        : atlas_(atlas), sprites_(sprites), glyphs_(glyphs) {}

    void Add(const Canvas& canvas);
    // Tiles the bars beside the picture, but for a line round it. These batches are for Gpu::DrawOnBars.
    void AddWallpaper(const Sprite& tile);

    // It lies at the far end of the depth range.
    Batcher batches;

private:
    void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, float magnification) override;
    void DrawText(const TextLayout& text, Vector2 topLeft, const TextPaint& paint) override;

    void Walk(const Object& object, PaintState state, bool isTop);
    void Emit(Material material, const Region& region, const Polygon& polygon, Vector2 viewSize);
    float Zoom() const;

    Atlas& atlas_;
    SpriteCache& sprites_;
    GlyphCache& glyphs_;
    std::vector<const CanvasElement*> elements_;
    // Of the object that is being drawn.
    const Matrix* matrix_ = nullptr;
    PaintState state_;
};

}  // namespace Engine
