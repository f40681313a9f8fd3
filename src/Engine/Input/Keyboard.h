#pragma once

// Which letter and digit keys are held, by their places on the keyboard: letters by their capitals. The window reports
// them.

#include <bitset>

namespace Engine {

class Keyboard {
public:
    static bool IsHeld(char key) { return held_.test(Place(key)); }
    static void SetHeld(char key, bool isHeld) { held_.set(Place(key), isHeld); }

private:
    static constexpr size_t Place(char key) {
        return key >= '0' && key <= '9' ? 26 + static_cast<size_t>(key - '0') : static_cast<size_t>(key - 'A');
    }

    static inline std::bitset<36> held_;
};

}  // namespace Engine
