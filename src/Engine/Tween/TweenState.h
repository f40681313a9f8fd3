#pragma once

// What a Tween refers to. It is owned by its object, or by the sequence that it is a step of.

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    // Shows an eased fraction.
    using Shower = std::function<void(float)>;
    // Runs once, when the tween first starts, and so can read the value to start from.
    using Beginner = std::function<Shower()>;

    // Without `begin` it is a sequence.
    static Tween Start(const Ref<Object>& owner, float seconds, Beginner begin);

    void Add(double start, std::shared_ptr<TweenState> step);
    void AddCallback(double start, std::function<void()> callback);

    void Play();
    void Pause() { clock_.Dispose(); }
    void Rewind();
    void Kill();
    bool IsPlaying() const { return clock_.IsActive(); }
    bool IsKilled() const { return killed_; }
    Task<> Completed();

    double duration = 0;  // of one loop
    double delay = 0;
    double lastAppended = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onStart;
    std::function<void()> onComplete;

private:
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    double TotalDuration() const { return delay + duration * std::max(loops, 1); }
    void Tick();
    void Seek(double seconds);
    void ShowLoop(double fraction);
    void ShowSteps(double position);
    void RewindSteps();
    void LeaveOwner();
    void WakeWaiters();

    Ref<Object> owner_;
    Beginner begin_;
    Shower show_;
    std::vector<Step> steps_;
    Subscription clock_;
    std::optional<Completion<>> completion_;
    double elapsed_ = 0;
    double position_ = 0;
    int loop_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace Engine
