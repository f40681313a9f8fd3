/*
 * Takes a component through its life: RefreshState compares the wanted state with the flags and
 * runs the hooks that are due, RunStart makes the one start, and End stops what still runs. Frame
 * callbacks are tied to ticking_, which needs the component to be both running and started.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Frame.h"
#include "Engine/Core/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (object_) object_->MarkLayoutDirty();
    // Before Awake the flag is only stored; RefreshState reads it once the object is active.
    if (awake_) RefreshState();
}

void Component::Keep(Subscription subscription) {
    if (IsAlive()) subscriptions_.Add(std::move(subscription));
}

void Component::EveryPhysicsStep(std::function<void()> callback) {
    Keep(Frame::On(Stage::Physics).SubscribeWhile(ticking_, std::move(callback)));
}

void Component::EveryFrame(std::function<void()> callback) {
    Keep(Frame::On(Stage::Update).SubscribeWhile(ticking_, std::move(callback)));
}

void Component::AfterEveryFrame(std::function<void()> callback) {
    Keep(Frame::On(Stage::AfterUpdate).SubscribeWhile(ticking_, std::move(callback)));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy()) return {};
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before Start, so that StopAllRoutines finds the routine even if called from within
    // Start. The caller gets a copy, which clearing the list does not touch.
    RoutineHandle handle = routines_.emplace_back(routine.Handle());
    std::move(routine).Start();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : routines_) handle.Stop();
    routines_.clear();
}

// Runs the hooks that are due. Each may change the state again, so it is read afresh after each.
void Component::RefreshState() {
    if (IsActiveInHierarchy() && !std::exchange(awake_, true)) Guarded([this] { Awake(); });
    if (!IsActiveInHierarchy()) StopAllRoutines();

    const bool running = enabled_ && IsActiveInHierarchy();
    // The flag changes before the hook runs, so a hook that leads back here does not set off the
    // same hook again.
    if (std::exchange(running_, running) == running) return;
    ticking_ = running && started_;
    if (running && !started_) World::StartLater(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::RunStart() {
    // StartLater can be called repeatedly if the component is toggled before its start, so a
    // second run must do nothing. If it is disabled when its turn comes, started_ stays false and
    // enabling it queues it again.
    if (!running_ || std::exchange(started_, true)) return;
    ticking_ = true;
    Guarded([this] { OnApplicationPause(false); });
    Guarded([this] { Start(); });
    // Unlike a phone's, our frames go on in the background, so a component can start there.
    if (World::Current().paused_) Guarded([this] { OnApplicationPause(true); });
}

void Component::NotifyDestroyed() {
    if (awake_) Guarded([this] { OnDestroy(); });
}

void Component::End() {
    EndLife();
    running_ = ticking_ = false;
    StopAllRoutines();
    subscriptions_.Dispose();
}

}  // namespace Engine
