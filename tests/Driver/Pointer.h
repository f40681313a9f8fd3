#pragma once

// The journey's finger. It goes through the same queue and hit test as the mouse.

#include "Driver/Journey.h"
#include "Driver/Target.h"

namespace Driver {

// A screen point at which the pointer reaches the object, or why there is none.
struct Reach {
    std::optional<Engine::Vector2> point;
    std::string obstacle;
    Ref<Object> hit;
};

Reach FindReach(Object& object);

// Waits until the pointer reaches the target, wheeling it into view if it lies in a list, and returns the point. For
// a tap its widget must also be usable, and the buttons' shared guard open.
enum class Gesture { Tap, Other };
Engine::Vector2 AwaitReach(Journey& journey, const Target& target, Gesture gesture);

// Turns the wheel, with positive notches towards the top, and lets the list come to rest.
void TurnWheel(Journey& journey, Engine::Vector2 point, float notches);

// Searches a list from its top, for rows that only exist while they are in view. Returns a point on the target.
Engine::Vector2 ScrollTo(Journey& journey, const Target& list, const Target& target);

// Presses at one point and releases at another after that many frames.
void Stroke(Journey& journey, Engine::Vector2 from, Engine::Vector2 to, int frames = 1);

// Steps until the game has taken all queued input.
void Drain(Journey& journey);

}  // namespace Driver
