#pragma once

// A handle to a change over time, or to a sequence of them; Tweens.h makes them. A tween plays from the moment it is
// made, on game time, also while its object is inactive, and ends with that object. A handle that is empty, or whose
// tween has ended, does nothing.

#include <functional>
#include <memory>

#include "Engine/Tween/Ease.h"
#include "Runtime/Task.h"

namespace Engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // The default is OutQuad, and Linear for a sequence as a whole.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // It also runs at time scale 0.
    Tween SetUnscaled() const;
    // With false it stays when it completes, so that it can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences, which take over the tween they are given, so set that up first. Append adds at the end, Join
    // beside what was last appended, and Insert at a time from the start.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween Insert(float seconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float seconds, std::function<void()> callback) const;

    Tween Pause() const;
    Tween Play() const;
    // Plays again from the values it first started with.
    Tween Restart() const;
    // Ends it where it stands, without its completion callback.
    void Kill() const;

    bool IsActive() const;
    bool IsPlaying() const;

    // Ends when the tween completes or is killed. If its object is destroyed first, whoever awaits it is unwound.
    Runtime::Task<> Completed() const;
    auto operator co_await() const { return Completed().operator co_await(); }

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;
};

}  // namespace Engine
