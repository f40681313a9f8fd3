/*
 * Drains SDL's event queue and passes input on to InputQueue and Keyboard, and window changes to
 * World and Screen. Poll first catches up with the text focus, because textFocus_ decides whether
 * a key press edits text or flicks, and then gives the waiting events to Handle in order.
 * FollowSize measures density_, which ToScreen uses to turn mouse positions into pixels and
 * FollowTextFocus to turn pixels back into points, so it must be current before either runs.
 */
#include "Platform/Window/WindowEvents.h"

#include <map>

#include <SDL.h>

#include "Engine/Core/World.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/Keyboard.h"

namespace Platform {

using namespace Engine;

namespace {

// By their place on the keyboard, whatever its layout.
const std::map<SDL_Scancode, FlickDirection> flickKeys{
    {SDL_SCANCODE_UP, FlickDirection::Up},       {SDL_SCANCODE_W, FlickDirection::Up},
    {SDL_SCANCODE_DOWN, FlickDirection::Down},   {SDL_SCANCODE_S, FlickDirection::Down},
    {SDL_SCANCODE_LEFT, FlickDirection::Left},   {SDL_SCANCODE_A, FlickDirection::Left},
    {SDL_SCANCODE_RIGHT, FlickDirection::Right}, {SDL_SCANCODE_D, FlickDirection::Right}};

// Looked up by the key's meaning in the current layout, unlike the flick keys.
const std::map<SDL_Keycode, EditKey> editKeys{{SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
                                              {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
                                              {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
                                              {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};

// Copies and frees a text that SDL has handed over.
std::string Adopt(char* text) {
    // Freed on return, after the string has been built from it. A null text gives an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

void ReportLetterOrDigit(const SDL_KeyboardEvent& key) {
    const SDL_Scancode place = key.keysym.scancode;
    const bool isHeld = key.state == SDL_PRESSED;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        // SDL numbers the letter places in a row, so the place two after A gives 'C'.
        Keyboard::SetHeld(static_cast<char>('A' + place - SDL_SCANCODE_A), isHeld);
    } else if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) {
        // The row runs 1 to 9, then 0.
        Keyboard::SetHeld(place == SDL_SCANCODE_0 ? '0' : static_cast<char>('1' + place - SDL_SCANCODE_1), isHeld);
    }
}

}  // namespace

WindowEvents::WindowEvents(SDL_Window* window) : window_(window) {
    // It starts switched on, and an input method would then swallow the flick keys.
    SDL_StopTextInput();
    // Measured at once, so that the Screen has a size and mouse positions scale correctly before
    // any size event comes.
    FollowSize();
}

bool WindowEvents::Poll() {
    // Done before the events, so one focus holds for the whole batch: if a press moves it, the
    // keys behind that press still follow the old one.
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    return true;
}

void WindowEvents::Handle(const SDL_Event& event) {
    // Comes before the switch, so held keys are tracked whatever else the press does: W is
    // reported as held and also flicks up.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) ReportLetterOrDigit(event.key);
    switch (event.type) {
        case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
        case SDL_MOUSEMOTION: return InputQueue::Move(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) InputQueue::Press(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) InputQueue::Release(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return InputQueue::Wheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_KEYUP:
            // Repeats of a held Escape only set the flag again, and the exchange clears it, so one
            // hold gives one Back.
            if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(isBackKeyHeld_, false)) InputQueue::Back();
            return;
        case SDL_TEXTINPUT: return InputQueue::Type(event.text.text);
        case SDL_TEXTEDITING: return InputQueue::Compose(event.edit.text);
        // This event's text is allocated by SDL and belongs to the receiver, while the plain
        // editing event carries its text inside itself.
        case SDL_TEXTEDITING_EXT: return InputQueue::Compose(Adopt(event.editExt.text));
        default: return;
    }
}

void WindowEvents::HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED) World::SetPaused(false);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) {
        // Once the focus is gone, the release of a held button may not arrive here, so the input
        // is cancelled before the world pauses.
        InputQueue::Cancel();
        World::SetPaused(true);
    }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE) {
        isBackKeyHeld_ = true;
    } else if (textFocus_) {
        // Key repeats count here, so a held Backspace goes on deleting, whereas a held arrow
        // flicks only once. With a text focus the arrows and WASD do not flick at all.
        if (editKeys.contains(key.keysym.sym)) InputQueue::Key(editKeys.at(key.keysym.sym));
        if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) InputQueue::Type(Adopt(SDL_GetClipboardText()));
    } else if (!key.repeat && flickKeys.contains(key.keysym.scancode)) {
        InputQueue::Flick(flickKeys.at(key.keysym.scancode));
    }
}

void WindowEvents::FollowSize() {
    glm::ivec2 pixels(0);
    glm::ivec2 points(0);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // A drawable 1600 pixels wide in a window of 800 points gives 2. The lower bound of 1 avoids
    // dividing by zero when the window has no width.
    density_ = static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
    Screen::Resize(pixels);
}

void WindowEvents::FollowTextFocus() {
    const std::optional<Rect> focus = InputQueue::TextFocus();
    const std::optional<Rect> before = std::exchange(textFocus_, focus);
    // An unchanged focus needs no call to SDL. One that has merely moved skips the start below and
    // only updates the rectangle.
    if (focus == before) return;
    if (!focus) return SDL_StopTextInput();
    if (!before) SDL_StartTextInput();
    // The input method shows its candidates beside this.
    const glm::ivec2 corner = Screen::ToWindow({focus->min.x, focus->max.y}) / density_;
    // Units become pixels and then points, which SDL expects here: 100 units at 3 pixels each and
    // a density of 2 make 150.
    const glm::ivec2 size = focus->Size() * Screen::PixelsPerUnit() / density_;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
}

Vector2 WindowEvents::ToScreen(int x, int y) const {
    // SDL reports the mouse in points, but the Screen was sized in pixels: x = 300 at a density of
    // 2 is pixel 600.
    return Screen::FromWindow(Vector2(x, y) * density_);
}

}  // namespace Platform
