#pragma once

// The frame: one fixed step of 1/60 s of logic. Drawing is apart from it.

#include "Runtime/Stream.h"

namespace Engine {

using namespace Runtime;

// The points of a frame that can be subscribed to, in their order.
enum class Stage {
    Devices,      // what the device has finished: requests, downloads, the workers' results
    Input,        // pointer and keys reach the widgets
    Physics,      // components' callbacks for each physics step; not at time scale 0
    Contacts,     // trigger contacts; not at time scale 0. Then come the waits for the step's end, and start hooks.
    Update,       // components' per-frame callbacks. Then come tasks, routines and timers.
    Animation,    // tweens, animators, timelines, particles, sound
    AfterUpdate,  // components' after-frame callbacks. Then come the waits for the frame's end, and destruction.
    Layout,       // rows and columns settle
};

class Frame {
public:
    static void Step();

    // Runs in every frame, whatever is active. Components use EveryFrame and its kin.
    static const Stream<>& On(Stage stage);
};

}  // namespace Engine
