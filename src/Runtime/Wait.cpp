/*
 * Keeps suspended coroutines in one list per phase and resumes them once their conditions hold. A
 * Wait enters its own address in the list when its coroutine suspends, and leaves it either
 * through Scheduler::Run or through its destructor. Delays are conditions on the clocks in Time.
 */
#include "Runtime/Wait.h"

#include <algorithm>
#include <array>

#include "Runtime/Time.h"

namespace Runtime {
namespace {

// Keeps a delay of a whole number of steps from taking one more through rounding.
constexpr double timeTolerance = 1e-6;

// Ended waits leave a null behind until the phase has run.
std::vector<Wait*>& WaitsOf(Phase phase) {
    // Never deleted, so waits destroyed during program exit still find their list. The array needs
    // one entry for each Phase.
    static auto* waits = new std::array<std::vector<Wait*>, 3>;
    return (*waits)[static_cast<std::size_t>(phase)];
}

}  // namespace

Wait::Wait(Phase phase, std::int64_t firstFrame, std::function<bool()> isOver)
    : phase_(phase), firstFrame_(firstFrame), isOver_(std::move(isOver)) {}

Wait::~Wait() {
    // waiter_ is set only while the wait is listed. The entry is blanked rather than erased
    // because Run may be walking the list.
    if (waiter_) std::ranges::replace(WaitsOf(phase_), this, nullptr);
}

void Wait::Enlist(Detail::Coroutine& waiter) {
    waiter_ = &waiter;
    WaitsOf(phase_).push_back(this);
}

bool Wait::IsOver() {
    // A stopped coroutine is not resumed here; its entry stays until the Wait is destroyed.
    if (waiter_->IsStopped() || Time::FrameCount() < firstFrame_) return false;
    try {
        return !isOver_ || isOver_();
    } catch (...) {
        // Counting a failure as over resumes the coroutine, where await_resume throws it.
        error_ = std::current_exception();
        return true;
    }
}

Wait NextFrame() {
    return DelayFrames(1);
}

Wait DelayFrames(int frames) {
    return {Phase::Update, Time::FrameCount() + std::max(frames, 1)};
}

Wait Delay(double seconds) {
    // The end is fixed when Delay is called, not when its result is awaited.
    return WaitUntil([end = Time::Now() + seconds - timeTolerance] { return Time::Now() >= end; });
}

Wait DelayReal(double seconds) {
    return WaitUntil([end = Time::Real() + seconds - timeTolerance] { return Time::Real() >= end; });
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Phase::Update, Time::FrameCount() + 1, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Wait PhysicsStepEnd() {
    // Frame 0 has no lower bound to wait for, so this can end in the current frame.
    return {Phase::PhysicsEnd, 0};
}

Wait FrameEnd() {
    return {Phase::FrameEnd, 0};
}

void Scheduler::Run(Phase phase) {
    std::vector<Wait*>& waits = WaitsOf(phase);
    // The count is taken first, so waits added by resumed coroutines are left for the next run of
    // the phase.
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        if (!waits[i] || !waits[i]->IsOver()) continue;
        // Both links are cut before Resume, which may destroy the Wait; it must not be touched
        // afterwards.
        Wait* wait = std::exchange(waits[i], nullptr);
        std::exchange(wait->waiter_, nullptr)->Resume();
    }
    std::erase(waits, nullptr);
}

void Scheduler::UnwindStopped() {
    Detail::Coroutine::UnwindStopped();
}

void Scheduler::StopTasks() {
    for (Detail::Coroutine* coroutine : Detail::Coroutine::All()) {
        if (coroutine->kind == Detail::Coroutine::Kind::Task) coroutine->Stop();
    }
}

void Scheduler::StopAll() {
    for (Detail::Coroutine* coroutine : Detail::Coroutine::All()) coroutine->Stop();
}

int Scheduler::CoroutineCount() {
    return static_cast<int>(Detail::Coroutine::All().size());
}

}  // namespace Runtime
