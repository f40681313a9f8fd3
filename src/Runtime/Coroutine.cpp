/*
 * Carries coroutines from their start to the destruction of their frames, and wakes or stops those
 * that wait for them. One that ends normally passes through FinalAwaiter, which destroys the frame
 * and then finishes the Outcome. A stopped one is only marked and queued until UnwindStopped
 * destroys it; its destructor then abandons the Outcome, which stops its waiters in turn.
 */
#include "Runtime/Coroutine.h"

#include <algorithm>

#include "Runtime/Census.h"
#include "Runtime/Errors.h"

namespace Runtime::Detail {
namespace {

struct Registry {
    std::list<Coroutine*> all;
    std::vector<Coroutine*> stopped;
};

// Never destroyed: statics that hold coroutines may go in any order when the process ends.
Registry& Coroutines() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

Outcome::~Outcome() {
    if (error_ && !errorTaken_) ReportUnobserved(error_);
}

void Outcome::RethrowError() {
    errorTaken_ = true;
    if (error_) std::rethrow_exception(error_);
}

void Outcome::Finish() {
    status_ = Status::Finished;
    // The list is emptied first, because a resumed waiter destroys its awaiter, which calls
    // RemoveWaiter on this same list.
    for (Coroutine* waiter : std::exchange(waiters_, {})) waiter->Resume();
}

void Outcome::Abandon() {
    if (!IsPending()) return;
    status_ = Status::Abandoned;
    for (Coroutine* waiter : std::exchange(waiters_, {})) waiter->Stop();
}

void Outcome::AddWaiter(Coroutine& waiter) {
    if (IsPending()) {
        waiters_.push_back(&waiter);
    } else {
        // A finished outcome passes await_ready and does not suspend, so this one was abandoned.
        waiter.Stop();
    }
}

void Outcome::RemoveWaiter(Coroutine& waiter) {
    std::erase(waiters_, &waiter);
    if (waiter.awaitedRoutine == this) waiter.awaitedRoutine = nullptr;
}

Coroutine::Coroutine(Kind kind, std::shared_ptr<Outcome> outcome, std::shared_ptr<const void> owner)
    : kind(kind), outcome_(std::move(outcome)), owner_(std::move(owner)) {
    ++Census::coroutinesBegun;
    outcome_->producer = this;
    listed_ = Coroutines().all.insert(Coroutines().all.end(), this);
}

Coroutine::~Coroutine() {
    Coroutines().all.erase(listed_);
    if (stopped_) std::erase(Coroutines().stopped, this);
    // FinalAwaiter has already taken the outcome of a coroutine that ran to its end, so there is
    // nothing to abandon.
    if (!outcome_) return;
    outcome_->producer = nullptr;
    outcome_->Abandon();
}

void Coroutine::Resume() {
    if (!stopped_) handle_.resume();
}

void Coroutine::Stop() {
    if (std::exchange(stopped_, true)) return;
    Coroutines().stopped.push_back(this);
    if (awaitedRoutine && awaitedRoutine->producer) awaitedRoutine->producer->Stop();
}

// Each destroy runs ~Coroutine, which removes the entry from the list and so ends the loop.
void Coroutine::UnwindStopped() {
    // Destroying one stops those that waited for it, so the list grows while it is emptied.
    auto& stopped = Coroutines().stopped;
    while (!stopped.empty()) stopped.back()->handle_.destroy();
}

const std::list<Coroutine*>& Coroutine::All() {
    return Coroutines().all;
}

void Coroutine::FinalAwaiter::await_suspend(std::coroutine_handle<> handle) const noexcept {
    // Held locally because destroying the frame also destroys the promise and this awaiter.
    // Nothing of either may be used after that.
    const std::shared_ptr<Outcome> outcome = std::move(coroutine->outcome_);
    outcome->producer = nullptr;
    handle.destroy();
    outcome->Finish();
}

}  // namespace Runtime::Detail
