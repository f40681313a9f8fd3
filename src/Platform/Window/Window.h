#pragma once

// The game's window and its real-time loop. While it lives it is the engine's Display and sets the Screen's size.

#include <memory>
#include <string>

#include "Engine/Graphics/Picture.h"
#include "Runtime/Errors.h"

namespace Platform {

struct Device;

// Its message is one sentence for the player.
struct WindowError : Runtime::Error {
    using Error::Error;
};

struct WindowOptions {
    std::string title;
    // Without a size it is a portrait window that fits the desktop.
    glm::ivec2 pixels{0};
    // Draws without a display, and takes no input.
    bool offscreen = false;
    // Beside the picture, in a window of another shape.
    Engine::Color bars = Engine::Color::Hex(0x4A3358);
    std::string wallpaper = "scenery/pattern_grape";
};

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    // Waits for the next step, takes the input, catches up and draws once. False when the game is over.
    bool RunFrame();

    bool HasFocus() const;
    void DescribeGraphics(Device& device) const;

    // Draws the scene and shows it. Offscreen, it returns when the picture is finished.
    void Draw();
    Engine::Picture Capture();
    // Of the last picture.
    int DrawCalls() const;
    std::size_t TextureBytes() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace Platform
