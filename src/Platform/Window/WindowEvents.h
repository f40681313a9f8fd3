#pragma once

// Turns the desktop's events into a phone's: the mouse is the finger, Escape the back key, the arrow keys and WASD are
// flicks, and losing the focus is the application's pause.

#include <optional>

#include "Engine/Core/Math.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace Platform {

class WindowEvents {
public:
    explicit WindowEvents(SDL_Window* window);

    // False once the window is closed.
    bool Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleKey(const SDL_KeyboardEvent& key);
    void FollowSize();
    void FollowTextFocus();
    Engine::Vector2 ToScreen(int x, int y) const;

    SDL_Window* window_;
    // Pixels for each of the desktop's points.
    float density_ = 1;
    std::optional<Engine::Rect> textFocus_;
    // The key acts when it is let go, but not if an input method took its press.
    bool isBackKeyHeld_ = false;
};

}  // namespace Platform
