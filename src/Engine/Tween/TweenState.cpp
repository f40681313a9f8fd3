/*
 * Runs tweens from the frame clock. Start stores a state on its owner and subscribes Tick, which
 * adds the frame's time and calls Seek; that handles the delay, the start, the loops and the
 * completion. ShowLoop then eases the fraction and hands it to the tween's own function or, in a
 * sequence, to ShowSteps, which calls Seek on the steps. Steps thus run on their sequence's time,
 * with their own clocks stopped by Add. Callbacks may kill or rewind a tween in the middle of
 * this, so the flags are checked again after them.
 */
#include "Engine/Tween/TweenState.h"

#include <ranges>

#include "Engine/Core/Frame.h"

namespace Engine {
namespace {

// So that six steps of 1/60 s make a whole 0.1 s.
constexpr double tolerance = 1e-4;

// Handles are weak, so this list is what keeps tweens outside a sequence alive, and they go when
// the component goes.
struct TweenKeeper : Component {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

Tween TweenState::Start(const Ref<Object>& owner, float seconds, Beginner begin) {
    const auto state = std::make_shared<TweenState>();
    state->owner_ = owner;
    state->duration = std::max(seconds, 0.0F);
    // This tests `begin`, so it must stay ahead of the move below.
    state->ease = begin ? Ease::OutQuad : Ease::Linear;
    state->begin_ = std::move(begin);
    owner->GetOrAddComponent<TweenKeeper>()->tweens.push_back(state);
    state->Play();
    return Tween(state);
}

// Takes the step from its owner's list into this sequence. Its length is measured here once, so a
// delay or loop count set on it later does not lengthen the sequence. Steps with equal starts keep
// the order in which they were added.
void TweenState::Add(double start, std::shared_ptr<TweenState> step) {
    if (!step) return;
    step->Pause();
    step->LeaveOwner();
    duration = std::max(duration, start + step->TotalDuration());
    steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, std::move(step)});
}

void TweenState::AddCallback(double start, std::function<void()> callback) {
    const auto step = std::make_shared<TweenState>();
    step->owner_ = owner_;
    step->onComplete = std::move(callback);
    Add(start, step);
}

void TweenState::Play() {
    if (IsPlaying() || complete_) return;
    clock_ = Frame::On(Stage::Animation).Subscribe([this] { Tick(); });
}

// Shows the starting value again but leaves `begin_` spent, so a replay uses the values first
// read.
void TweenState::Rewind() {
    RewindSteps();
    if (started_ && show_ && owner_) show_(0);
    elapsed_ = 0;
    loop_ = 0;
    started_ = complete_ = false;
}

void TweenState::RewindSteps() {
    // Going backwards lets the earliest step write last. If one step moves an object from 0 to 1
    // and the next from 1 to 2, the object ends at 0.
    for (const Step& step : steps_ | std::views::reverse) step.tween->Rewind();
    position_ = 0;
}

// The caller must hold a reference, as With and Tick do, because LeaveOwner may drop the last
// other one.
void TweenState::Kill() {
    killed_ = true;
    Pause();
    LeaveOwner();
    WakeWaiters();
}

void TweenState::LeaveOwner() {
    if (owner_) std::erase(owner_->GetComponent<TweenKeeper>()->tweens, shared_from_this());
}

Task<> TweenState::Completed() {
    if (!completion_) completion_.emplace();
    // The task is fetched first, since WakeWaiters empties `completion_`.
    const Task<> task = completion_->GetTask();
    if (complete_) WakeWaiters();
    return task;
}

void TweenState::WakeWaiters() {
    if (const auto completion = std::exchange(completion_, std::nullopt)) completion->SetResult();
}

void TweenState::Tick() {
    const float delta = unscaled ? Time::step : Time::Delta();
    if (delta == 0) return;
    const auto self = shared_from_this();
    try {
        Seek(elapsed_ += delta);
    } catch (...) {
        Kill();  // It would only fail again in every frame.
        throw;
    }
    // A completion callback that restarts the tween has cleared `complete_`, so the clock keeps
    // running.
    if (!complete_) return;
    Pause();
    autoKill ? Kill() : WakeWaiters();
}

void TweenState::Seek(double seconds) {
    const double time = seconds - delay;
    if (time < -tolerance || !owner_) return;
    if (!std::exchange(started_, true) && onStart) Guarded(onStart);
    if (begin_) show_ = std::exchange(begin_, nullptr)();

    const auto loopIsOver = [&] { return time + tolerance >= duration * (loop_ + 1); };
    // Shows the end of each loop that a long frame has passed, so its steps are not skipped. With
    // a duration of 1, 3 loops and a time of 2.5, two loops are finished here and the third is
    // shown at 0.5. A duration of 0 stays out, as it could repeat forever.
    while (duration > 0 && loopIsOver() && (loops < 0 || loop_ + 1 < loops) && !killed_) {
        ShowLoop(1);
        ++loop_;
        if (loopType == LoopType::Restart) RewindSteps();
    }
    if (killed_) return;

    const bool over = loopIsOver();
    ShowLoop(over ? 1 : time / duration - loop_);
    // A rewind during ShowLoop clears `started_`, and then this pass no longer counts as the end.
    if (over && started_ && !killed_ && !std::exchange(complete_, true) && onComplete) Guarded(onComplete);
}

void TweenState::ShowLoop(double fraction) {
    const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    const float eased = Eased(ease, static_cast<float>(backwards ? 1 - fraction : fraction));
    // A sequence's position is clamped because the Back curves would leave its timeline.
    show_ ? show_(eased) : ShowSteps(Clamp01(eased) * duration);
}

// Only the steps that lie between the last position and this one are touched, the nearest to this one last.
void TweenState::ShowSteps(double position) {
    const double previous = std::exchange(position_, position);
    const bool forwards = position >= previous;
    const auto [low, high] = std::minmax(previous, position);
    for (std::size_t i = 0; i < steps_.size() && started_ && !killed_; ++i) {
        // This is a copy because a callback may add steps and so move the elements of the vector.
        const Step step = steps_[forwards ? i : steps_.size() - 1 - i];
        if (step.start > high + tolerance || step.start + step.tween->TotalDuration() < low - tolerance) continue;
        if (!step.tween->killed_) step.tween->Seek(std::max(position - step.start, 0.0));
    }
}

}  // namespace Engine
