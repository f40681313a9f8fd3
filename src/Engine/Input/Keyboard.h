#pragma once

// Which letter keys are held, by their places on the keyboard and their capitals. The window reports them.

#include <bitset>

namespace Engine {

class Keyboard {
public:
    static bool IsHeld(char letter) { return held_.test(letter - 'A'); }
    static void SetHeld(char letter, bool isHeld) { held_.set(letter - 'A', isHeld); }

private:
    static inline std::bitset<26> held_;
};

}  // namespace Engine
