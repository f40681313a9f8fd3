#pragma once

// The machinery under Task and Routine. Game code needs Task.h and Wait.h only.

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Runtime::Detail {

class Coroutine;

// How an operation ended, shared between whatever produces the result and those who wait for it.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome();  // Reports a failure that nobody took.

    bool IsPending() const { return status_ == Status::Pending; }
    bool IsFinished() const { return status_ == Status::Finished; }

    void SetError(std::exception_ptr error) { error_ = std::move(error); }
    void RethrowError();

    // Resumes the waiters.
    void Finish();
    // There will be no result, so the waiters can never resume and are unwound.
    void Abandon();

    void AddWaiter(Coroutine& waiter);
    void RemoveWaiter(Coroutine& waiter);

    Coroutine* producer = nullptr;

private:
    enum class Status { Pending, Finished, Abandoned };

    Status status_ = Status::Pending;
    std::exception_ptr error_;
    bool errorTaken_ = false;
    std::vector<Coroutine*> waiters_;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<T> value;
};

template <>
struct OutcomeOf<void> : Outcome {};

// The part of a promise that the scheduler knows. Every live coroutine is listed from creation to destruction.
class Coroutine {
public:
    enum class Kind { Task, Routine };

    Coroutine(Kind kind, std::shared_ptr<Outcome> outcome, std::shared_ptr<const void> owner);
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    void Resume();

    // It never resumes again, nor does a routine that it awaits. Its frame is destroyed at the end of the step and
    // not here, because it may be the one that is running.
    void Stop();
    bool IsStopped() const { return stopped_; }

    static void UnwindStopped();
    static const std::list<Coroutine*>& All();

    struct FinalAwaiter : std::suspend_always {
        Coroutine* coroutine;
        void await_suspend(std::coroutine_handle<> handle) const noexcept;
    };

    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { outcome_->SetError(std::current_exception()); }

    const Kind kind;
    Outcome* awaitedRoutine = nullptr;

protected:
    std::coroutine_handle<> handle_;
    std::shared_ptr<Outcome> outcome_;

private:
    std::shared_ptr<const void> owner_;
    std::list<Coroutine*>::iterator listed_;
    bool stopped_ = false;
};

// A member coroutine's first argument is its object. If that is shared, the coroutine keeps its memory alive.
template <class First, class... Rest>
std::shared_ptr<const void> OwnerAmong(const First& first, const Rest&...) {
    if constexpr (requires { first.weak_from_this(); }) return first.weak_from_this().lock();
    return nullptr;
}

inline std::shared_ptr<const void> OwnerAmong() {
    return nullptr;
}

// Waits for an outcome and yields its value or throws its failure.
template <class T>
class OutcomeAwaiter {
public:
    explicit OutcomeAwaiter(std::shared_ptr<OutcomeOf<T>> outcome) : outcome_(std::move(outcome)) {}
    OutcomeAwaiter(const OutcomeAwaiter&) = delete;
    OutcomeAwaiter& operator=(const OutcomeAwaiter&) = delete;
    ~OutcomeAwaiter() {
        if (waiter_) outcome_->RemoveWaiter(*waiter_);
    }

    bool await_ready() const { return outcome_->IsFinished(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        waiter_ = &handle.promise();
        outcome_->AddWaiter(*waiter_);
    }

    T await_resume() {
        outcome_->RethrowError();
        if constexpr (std::is_copy_constructible_v<T>) {
            if (outcome_.use_count() > 1) return *outcome_->value;
        }
        if constexpr (!std::is_void_v<T>) return std::move(*outcome_->value);
    }

protected:
    std::shared_ptr<OutcomeOf<T>> outcome_;
    Coroutine* waiter_ = nullptr;
};

template <class T>
constexpr bool dangles = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;

// A closure's type is still incomplete inside its own body.
template <class T>
concept Closure = std::is_reference_v<T> && !requires { sizeof(std::remove_reference_t<T>); };

// Refuses the signatures that would read freed memory after the first wait. The first parameter may be a reference,
// because that is how a member function's object arrives.
template <class First = int, class... Rest>
struct CheckedSignature {
    static_assert(!Closure<First>, "A lambda's captures would not outlive its first wait: call a function instead.");
    static_assert(!std::is_same_v<First, std::string_view> && !(dangles<Rest> || ...),
                  "A coroutine takes its parameters by value.");
};

}  // namespace Runtime::Detail
