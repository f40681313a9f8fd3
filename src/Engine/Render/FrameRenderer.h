#pragma once

// Draws the scene: the cameras by depth, each with its 3D world and its canvases, and then the overlays. It needs a
// current OpenGL ES 3 context for as long as it lives.

#include "Engine/Graphics/Display.h"
#include "Engine/Render/CanvasPass.h"
#include "Engine/Render/Gpu.h"
#include "Engine/Render/WorldPass.h"

namespace Engine {

class FrameRenderer final : public Display {
public:
    // Beside the picture, in a window of another shape, is the colour `bars`, papered with the sprite `wallpaper` if
    // there is one of that name.
    FrameRenderer(Color bars, std::string wallpaper) : bars_(bars), wallpaper_(std::move(wallpaper)) {}

    void Draw();
    Picture Capture() override;
    void Preload(const Sprite& sprite) override { sprites_.Preload(sprite); }
    void DropPictures() override;

    // Of the last frame.
    int DrawCalls() const { return gpu_.DrawCalls(); }
    std::size_t TextureBytes() const { return atlas_.Bytes(); }

private:
    void TendCaches();
    void DrawWallpaper();
    void DrawWorld(const Camera& camera, std::span<Canvas* const>& canvases);

    Color bars_;
    std::string wallpaper_;
    Gpu gpu_;
    Atlas atlas_;
    SpriteCache sprites_{atlas_};
    GlyphCache glyphs_{atlas_};
    CanvasPass flat_{atlas_, sprites_, glyphs_};
    WorldPass world_{atlas_, sprites_};
    int framesSinceSweep_ = 0;
};

}  // namespace Engine
