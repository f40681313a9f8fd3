/*
 * Starts, stops and awaits routines through the outcome shared with their coroutine, and awaits
 * tasks in sequence.
 */
#include "Runtime/Task.h"

namespace Runtime {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task;
}

bool RoutineHandle::IsRunning() const {
    const auto outcome = outcome_.lock();
    return outcome && outcome->producer && !outcome->producer->IsStopped();
}

void RoutineHandle::Stop() const {
    if (IsRunning()) outcome_.lock()->producer->Stop();
}

void Routine::Start() && {
    // Emptying the member keeps the destructor, which stops whatever it still refers to, from
    // stopping the routine just started.
    const auto outcome = std::move(outcome_);
    if (Required(outcome).producer) outcome->producer->Resume();
}

bool Routine::Awaiter::RunUnder(Detail::Coroutine& parent) {
    waiter_ = &parent;
    parent.awaitedRoutine = outcome_.get();
    if (Detail::Coroutine* routine = outcome_->producer) {
        if (parent.IsStopped()) routine->Stop();
        routine->Resume();
    }
    // False lets the parent go on without suspending; a stopped parent stays suspended.
    if (outcome_->IsFinished()) return parent.IsStopped();
    outcome_->AddWaiter(parent);
    return true;
}

}  // namespace Runtime
