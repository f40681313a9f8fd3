/*
 * Draws a frame by working through the cameras and, alongside, one list of visible canvases that
 * is used up from the front. That list must therefore follow the order of the cameras, with each
 * camera's canvases behind the world ahead of its others; whatever remains is drawn last, as
 * overlays. Flat graphics gather in one pass, and go to the GPU before a world that has to cover
 * them.
 */
#include "Engine/Render/FrameRenderer.h"

#include <malloc.h>

#include "Engine/Assets/Package.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Graphics/Screen.h"
#include "Runtime/Provided.h"

namespace Engine {

namespace {

// Adds the canvases at the front of the list that pass the test, and drops them from it.
template <class Test>
void AddWhile(CanvasPass& pass, std::span<Canvas* const>& canvases, Test test) {
    // It stops at the first canvas that fails, even if later ones would pass.
    for (; !canvases.empty() && test(*canvases.front()); canvases = canvases.subspan(1)) pass.Add(*canvases.front());
}

}  // namespace

void FrameRenderer::Draw() {
    // This comes before any drawing, because batches hold plain pointers to textures that a sweep
    // may release.
    TendCaches();
    std::span<Canvas* const> canvases = Canvas::Visible();
    const std::span<Camera* const> cameras = Camera::Seen();
    constexpr Color black = Color::Hex(0);
    gpu_.BeginFrame(cameras.empty() ? black : cameras.front()->clearColor.value_or(black), bars_);
    DrawWallpaper();

    for (const Camera* camera : cameras) {
        if (camera->perspective) DrawWorld(*camera, canvases);
        AddWhile(flat_, canvases, [&](const Canvas& canvas) { return canvas.DrawingCamera() == camera; });
    }
    for (const Canvas* overlay : canvases) flat_.Add(*overlay);
    gpu_.Draw(flat_.batches, Gpu::Depth::Ignore);
}

void FrameRenderer::DrawWallpaper() {
    if (Screen::Pixels() == Screen::WindowPixels() || !Runtime::IsProvided<Resources>()) return;
    const Sprite tile = Resources::BuiltIn().FindSprite(wallpaper_);
    if (!tile) return;
    flat_.AddWallpaper(tile);
    gpu_.DrawOnBars(flat_.batches);
}

// The sky comes after the opaque faces, so that only its visible pixels are shaded.
void FrameRenderer::DrawWorld(const Camera& camera, std::span<Canvas* const>& canvases) {
    gpu_.Draw(flat_.batches, Gpu::Depth::Ignore);
    world_.Add(camera);
    AddWhile(flat_, canvases,
             [&](const Canvas& canvas) { return canvas.behindWorld && canvas.DrawingCamera() == &camera; });

    const std::optional<Color> fog = camera.fog ? std::optional(camera.fog->color) : std::nullopt;
    // Depths left by an earlier camera's world would hide parts of this one.
    gpu_.ClearDepth();
    gpu_.Draw(world_.opaque, Gpu::Depth::TestAndWrite, fog);
    // The canvases behind the world lie at the far end, so the test keeps them to where no opaque
    // face is. Edges and translucent faces follow, to go over them.
    gpu_.Draw(flat_.batches, Gpu::Depth::Test);
    gpu_.Draw(world_.edges, Gpu::Depth::Test, fog);
    gpu_.Draw(world_.translucent, Gpu::Depth::Test, fog);
}

Picture FrameRenderer::Capture() {
    return Gpu::Capture([this] { Draw(); });
}

void FrameRenderer::DropPictures() {
    // The textures must be marked before the sweeps, which look for regions to drop.
    atlas_.EvictAll();
    glyphs_.Sweep();
    sprites_.Sweep();
    sprites_.CancelPreloads();
    // A software renderer's textures leave holes in the heap, which would otherwise stay resident.
    ::malloc_trim(0);
}

void FrameRenderer::TendCaches() {
    constexpr int sweepInterval = 30;
    // Once a frame and no more, since the atlas measures disuse in these calls.
    const bool evicted = atlas_.BeginFrame();
    if (evicted) glyphs_.Sweep();
    if (evicted || ++framesSinceSweep_ >= sweepInterval) {
        sprites_.Sweep();
        framesSinceSweep_ = 0;
    }
    sprites_.TakePreloaded();
}

}  // namespace Engine
