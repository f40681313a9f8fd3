#pragma once

// Long operations as coroutines.
//
// A Task starts at once, runs to its first wait, and runs on whatever happens to the caller or to its object, whose
// memory it keeps alive. A Routine is the kind that can be stopped: it starts when it is awaited or started, and a
// component stops its own when it goes inactive or is destroyed. Either can await the other.

#include "Runtime/Coroutine.h"
#include "Runtime/Errors.h"

namespace Runtime {

template <class T = void>
class [[nodiscard]] Task {
public:
    explicit Task(std::shared_ptr<Detail::OutcomeOf<T>> outcome) : outcome_(std::move(outcome)) {}

    bool IsDone() const { return outcome_->IsFinished(); }

    // For callers that are not coroutines. Throws the task's failure, or if it is not done.
    T Result() const {
        if (!IsDone()) throw InvalidOperationError("The task is not done.");
        return Detail::OutcomeAwaiter<T>(outcome_).await_resume();
    }

    auto operator co_await() const& { return Detail::OutcomeAwaiter<T>(outcome_); }
    auto operator co_await() && { return Detail::OutcomeAwaiter<T>(std::move(outcome_)); }

private:
    std::shared_ptr<Detail::OutcomeOf<T>> outcome_;
};

// Lets a task run unawaited. Its failure goes to the handler of unobserved failures.
template <class T>
void Forget(Task<T> /*task*/) {}

// Tasks start when they are made, so these run side by side.
Task<> WhenAll(std::vector<Task<>> tasks);

// Turns a callback into a task. Copies share one result and the first to be set holds; when the last copy goes
// without one, whoever awaits the task is unwound.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(source_->outcome); }
    bool IsDone() const { return source_->outcome->IsFinished(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto outcome = source_->outcome;
        if (!outcome->IsPending()) return;
        if constexpr (!std::is_void_v<T>) outcome->value.emplace(std::forward<Value>(value)...);
        outcome->Finish();
    }

    void SetError(std::exception_ptr error) const {
        const auto outcome = source_->outcome;
        if (!outcome->IsPending()) return;
        outcome->SetError(std::move(error));
        outcome->Finish();
    }

private:
    struct Source {
        ~Source() { outcome->Abandon(); }
        std::shared_ptr<Detail::OutcomeOf<T>> outcome = std::make_shared<Detail::OutcomeOf<T>>();
    };

    std::shared_ptr<Source> source_ = std::make_shared<Source>();
};

// Refers to a started routine, or to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::Outcome> outcome) : outcome_(std::move(outcome)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Detail::Outcome> outcome_;
};

class [[nodiscard]] Routine {
public:
    explicit Routine(std::shared_ptr<Detail::OutcomeOf<void>> outcome) : outcome_(std::move(outcome)) {}
    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Handle().Stop(); }

    RoutineHandle Handle() const { return RoutineHandle(outcome_); }

    // Runs it to its first wait. Components call StartRoutine instead, which also stops it in time.
    void Start() &&;

    class Awaiter : public Detail::OutcomeAwaiter<void> {
    public:
        using OutcomeAwaiter::OutcomeAwaiter;

        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> handle) {
            return RunUnder(handle.promise());
        }

    private:
        bool RunUnder(Detail::Coroutine& parent);
    };

    Awaiter operator co_await() && { return Awaiter(std::move(outcome_)); }

private:
    std::shared_ptr<Detail::OutcomeOf<void>> outcome_;
};

namespace Detail {

template <class T>
struct Returning : Coroutine {
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<OutcomeOf<T>&>(*outcome_).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Coroutine {
    using Coroutine::Coroutine;
    void return_void() {}
};

template <class Result, class T>
struct Promise : Returning<T> {
    static constexpr bool isRoutine = std::is_same_v<Result, Routine>;

    template <class... Arguments>
    explicit Promise(const Arguments&... arguments)
        : Returning<T>(isRoutine ? Coroutine::Kind::Routine : Coroutine::Kind::Task, std::make_shared<OutcomeOf<T>>(),
                       OwnerAmong(arguments...)) {}

    Result get_return_object() {
        this->handle_ = std::coroutine_handle<Promise>::from_promise(*this);
        return Result(std::static_pointer_cast<OutcomeOf<T>>(this->outcome_));
    }

    std::conditional_t<isRoutine, std::suspend_always, std::suspend_never> initial_suspend() { return {}; }
};

}  // namespace Detail
}  // namespace Runtime

template <class T, class... Parameters>
struct std::coroutine_traits<Runtime::Task<T>, Parameters...> : Runtime::Detail::CheckedSignature<Parameters...> {
    using promise_type = Runtime::Detail::Promise<Runtime::Task<T>, T>;
};

template <class... Parameters>
struct std::coroutine_traits<Runtime::Routine, Parameters...> : Runtime::Detail::CheckedSignature<Parameters...> {
    using promise_type = Runtime::Detail::Promise<Runtime::Routine, void>;
};
