#pragma once

// Where the window, or a script, reports what the player does. Each frame takes events up to the next press or release,
// so that none is lost however quick the player is. Positions are in canvas units from the bottom left of the window.

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

enum class FlickDirection { Up, Down, Left, Right };

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

struct TextEdit {
    enum class Kind { Insert, Compose, Key };

    Kind kind = Kind::Insert;
    std::string text;
    EditKey key = EditKey::Enter;
};

// All that happened in one frame, before any of it is kept from game code.
struct InputFrame {
    Vector2 position{0};
    bool down = false;
    bool held = false;
    bool up = false;
    bool cancelled = false;  // the release is no tap
    bool synthetic = false;  // the pointer is making a key's flick
    bool shielded = false;   // an InputShield was up when the frame began
    bool back = false;
    float wheel = 0;
    std::vector<TextEdit> edits;
};

class InputQueue {
public:
    static void Press(Vector2 position);
    static void Move(Vector2 position);
    static void Release(Vector2 position);
    // Ends a press without a tap, as when the window loses the focus.
    static void Cancel();
    // At the pointer's position; positive notches scroll towards the top.
    static void Wheel(float notches);
    static void Back();

    // A short drag for game code that widgets never see. Ignored while a text input has the focus or a press is held.
    // One that follows a sideways flick sooner than a finger could is held back until then, unless it goes up; of
    // several, the last.
    static void Flick(FlickDirection direction);

    // Typed, converted or pasted text; what the input method is still composing; an editing key.
    static void Type(std::string text);
    static void Compose(std::string text);
    static void Key(EditKey key);

    // The rectangle of the text input that has the focus, if one has: the window then turns text entry on.
    static std::optional<Rect> TextFocus();
    static void SetTextFocus(std::optional<Rect> area);

    static bool IsEmpty();
    static const InputFrame& Current();

    // For the frame loop and the world.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
