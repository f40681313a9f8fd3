#pragma once

// The failures that game code can meet, as exceptions that can be reported, and the one handler of those that nobody
// catches.

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Runtime {

// Base of our own errors. It remembers where it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    std::string StackTrace() const;

private:
    std::vector<void*> frames_;
};

struct NullReferenceError : Error {
    explicit NullReferenceError(const std::string& message = "The reference leads to nothing.") : Error(message) {}
};
struct OutOfRangeError : Error {
    using Error::Error;
};
struct ArgumentError : Error {
    using Error::Error;
};
struct FormatError : Error {
    using Error::Error;
};
struct InvalidOperationError : Error {
    using Error::Error;
};
struct DivideByZeroError : Error {
    DivideByZeroError() : Error("Division by zero.") {}
};

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowOutOfRange(long long index, std::size_t size);

// The element at `index`; a bad index throws.
template <class Sequence>
decltype(auto) At(Sequence&& sequence, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(sequence)) {
        ThrowOutOfRange(index, std::size(sequence));
    }
    return sequence[static_cast<std::size_t>(index)];
}

// What a pointer or an optional holds; an empty one throws.
template <class Handle>
decltype(auto) Required(Handle&& handle) {
    if (!handle) ThrowNullReference();
    return *handle;
}

// Whole-number division and remainder; a zero divisor throws.
template <class A, class B>
auto Divide(A dividend, B divisor) {
    if (divisor == 0) throw DivideByZeroError();
    return dividend / divisor;
}

template <class A, class B>
auto Remainder(A dividend, B divisor) {
    if (divisor == 0) throw DivideByZeroError();
    return dividend % divisor;
}

// A failure as a report shows it.
struct Failure {
    std::string message;
    std::string stackTrace;

    static Failure Of(const std::exception_ptr& error);
};

// Hands a failure that nobody awaits or catches to the handler. Without one it goes to standard error.
void ReportUnobserved(const std::exception_ptr& error = std::current_exception()) noexcept;

using FailureHandler = std::function<void(const Failure&)>;

// Installs the handler and returns the one it replaces.
FailureHandler SetUnobservedHandler(FailureHandler handler);

// Runs a callback so that its failure is reported and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        ReportUnobserved();
    }
}

}  // namespace Runtime
