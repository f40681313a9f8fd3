/*
 * Opens an SDL window with an OpenGL ES context and drives the game in it frame by frame. RunFrame
 * waits until a step is due, takes in events, runs the due steps of logic and then draws once.
 * Parts owns everything in the order in which it must be built, and the other methods reach the
 * renderer through it. A failed opening ends in a WindowError, while RunFrame returns false once
 * the game is to end.
 */
#include "Platform/Window/Window.h"

#include <malloc.h>

#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/Frame.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Render/FrameRenderer.h"
#include "Platform/Device.h"
#include "Platform/Window/StepClock.h"
#include "Platform/Window/WindowEvents.h"
#include "Runtime/Provided.h"

namespace Platform {

using namespace Engine;

namespace {

[[noreturn]] void Refuse(std::string_view reason) {
    throw WindowError(
        fmt::format("The game needs a display with OpenGL ES 3.0 and cannot open its window ({}).", reason));
}

// Passes a good handle through and throws on a null one, with SDL's error text as the reason. It
// also takes a bool, as for the result of SDL_InitSubSystem.
template <class Handle>
Handle Checked(Handle handle) {
    if (!handle) Refuse(SDL_GetError());
    return handle;
}

struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            // The driver must be chosen before the video subsystem starts. The override priority
            // beats an SDL_VIDEODRIVER from the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // We install Mesa's EGL, not its GLX.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        Checked(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        // With no display SDL falls back on drawing where nobody can see it.
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
            SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            // The destructor does not run when the constructor throws, so the subsystem is shut
            // down here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Refuse("no display was found");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A software renderer keeps its textures on the heap. Left alone, the C library stops handing large blocks back to the
// system once the first has been freed, and the holes that they leave add up to tens of megabytes.
void HandBackLargeBlocks() {
    ::mallopt(M_MMAP_THRESHOLD, 512 << 10);
    ::mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

glm::ivec2 SizeOnDesktop() {
    constexpr float shareOfHeight = 0.9F;
    // The height of 1080 stands if the query fails. The window is then at most 972 high, with its
    // proportions kept.
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return Screen::referenceSize *
           std::min(1.0F, static_cast<float>(desktop.h) * shareOfHeight / Screen::referenceSize.y);
}

SDL_Window* Open(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    glm::ivec2 size = options.pixels;
    if (size == glm::ivec2(0)) size = options.offscreen ? Screen::WindowPixels() : SizeOnDesktop();
    SDL_Window* window =
        Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, 225, 400);
    return window;
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse: video before
// window, window before context, context before renderer. If one throws, those already built are
// released. In another order the renderer could make OpenGL calls without a context.
struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : offscreen(options.offscreen),
          video(offscreen),
          window(Open(options), SDL_DestroyWindow),
          context(Checked(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          display(std::make_unique<FrameRenderer>(options.bars, options.wallpaper)) {}

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Provision<Display> display;
    // The cast holds because the constructor puts a FrameRenderer there. display must be declared
    // before this reference.
    FrameRenderer& renderer = static_cast<FrameRenderer&>(*display);
    WindowEvents events{window.get()};
    StepClock clock;
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
    HandBackLargeBlocks();
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Window::~Window() = default;

bool Window::RunFrame() {
    std::this_thread::sleep_until(parts_->clock.NextStep());
    if (!parts_->events.Poll()) return false;
    // If the time is 2.5 steps past the due one, three steps run before a single draw. After a
    // long stall it is at most four.
    for (int steps = parts_->clock.TakeSteps(StepClock::Clock::now()); steps > 0; --steps) {
        Frame::Step();
        if (World::IsQuitting()) return false;
    }
    // A minimised window still runs its logic and only skips the drawing.
    if (!(SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED)) Draw();
    return true;
}

bool Window::HasFocus() const {
    return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::DescribeGraphics(Device& device) const {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    device.graphicsName = text(GL_RENDERER);
    device.graphicsVendor = text(GL_VENDOR);
    device.graphicsVersion = text(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &device.maxCubemapSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &device.renderTargetCount);
}

void Window::Draw() {
    parts_->renderer.Draw();
    // Offscreen there is no swap to wait on, so glFinish holds until the frame is drawn.
    parts_->offscreen ? glFinish() : SDL_GL_SwapWindow(parts_->window.get());
}

Picture Window::Capture() {
    return parts_->renderer.Capture();
}

int Window::DrawCalls() const {
    return parts_->renderer.DrawCalls();
}

std::size_t Window::TextureBytes() const {
    return parts_->renderer.TextureBytes();
}

}  // namespace Platform
