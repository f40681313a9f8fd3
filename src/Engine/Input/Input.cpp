/*
 * Answers game code's questions about the frame that InputQueue has made. Presses, releases and
 * the back key pass through Sees, which reports none of them while the frame is shielded; the
 * pointer's position is given regardless.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/InputQueue.h"

namespace Engine {
namespace {

bool Sees(bool InputFrame::* flag) {
    return !InputQueue::Current().shielded && InputQueue::Current().*flag;
}

}  // namespace

Vector2 Input::PointerPosition() {
    return InputQueue::Current().position;
}

bool Input::IsPointerDown() {
    return Sees(&InputFrame::down);
}

bool Input::IsPointerHeld() {
    return Sees(&InputFrame::held);
}

bool Input::IsPointerUp() {
    return Sees(&InputFrame::up);
}

bool Input::IsTouchBegan() {
    return IsPointerDown() && !InputQueue::Current().synthetic;
}

bool Input::IsBackKeyDown() {
    return Sees(&InputFrame::back);
}

}  // namespace Engine
