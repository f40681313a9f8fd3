/*
 * Forwards what is asked of a handle to the TweenState behind it, which the handle refers to
 * weakly and so does not keep alive. Changes pass through With, which skips them once the state is
 * gone or killed and returns the handle, so that calls can be chained. The calls for sequences
 * work out a start time here and leave the insertion to the state.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenState.h"

namespace Engine {

template <class Change>
Tween Tween::With(Change change) const {
    // The lock holds the state for the whole change, which Kill needs because it gives up the
    // owner's reference.
    if (const auto state = state_.lock(); state && !state->IsKilled()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // A negative count repeats without end, and 0 plays once like 1.
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.autoKill = autoKill; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // The start is taken before Add lengthens the sequence. Appending 0.1 s and then 0.2 s gives
    // starts of 0 and 0.1 and a duration of 0.3; a Join after that starts at 0.1 too.
    return With([&](TweenState& state) { state.Add(state.lastAppended = state.duration, step.state_.lock()); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenState& state) { state.Add(state.lastAppended, step.state_.lock()); });
}

Tween Tween::Insert(float seconds, const Tween& step) const {
    return With([&](TweenState& state) { state.Add(seconds, step.state_.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    // The gap counts as the last thing appended, so a Join after it starts where the gap starts,
    // not where it ends.
    return With(
        [&](TweenState& state) { state.lastAppended = std::exchange(state.duration, state.duration + seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With(
        [&](TweenState& state) { state.AddCallback(state.lastAppended = state.duration, std::move(callback)); });
}

Tween Tween::InsertCallback(float seconds, std::function<void()> callback) const {
    return With([&](TweenState& state) { state.AddCallback(seconds, std::move(callback)); });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.Pause(); });
}

Tween Tween::Play() const {
    return With([](TweenState& state) { state.Play(); });
}

Tween Tween::Restart() const {
    // The rewind has to come first, because Play ignores a tween that is complete.
    return With([](TweenState& state) { state.Rewind(); }).Play();
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->IsKilled();
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsPlaying();
}

Task<> Tween::Completed() const {
    // For a tween that has ended, or an empty handle, the task is already finished, so awaiting it
    // does not hang.
    if (IsActive()) return state_.lock()->Completed();
    const Completion<> done;
    done.SetResult();
    return done.GetTask();
}

}  // namespace Engine
