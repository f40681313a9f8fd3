/*
 * Records raw return addresses when an Error is built and turns them into text only when
 * StackTrace is called. ReportUnobserved flattens an exception into a Failure, gives it to the
 * installed handler or prints it, and then tells the stream's subscribers. Handler and stream are
 * shared by the whole process.
 */
#include "Runtime/Errors.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "Runtime/Failures.h"

namespace Runtime {
namespace {

constexpr int maxFrames = 24;

FailureHandler& Handler() {
    static FailureHandler handler;
    return handler;
}

const Subject<Failure>& Listeners() {
    // Never deleted, so a failure reported during static destruction still finds the stream.
    static const auto* listeners = new Subject<Failure>;
    return *listeners;
}

void TellListeners(const Failure& failure) {
    static bool telling = false;
    // A subscriber whose own failure is reported leads back here; returning at once stops an
    // endless recursion.
    if (std::exchange(telling, true)) return;
    Listeners().OnNext(failure);
    telling = false;
}

// "pirorun+0x1a2b3c", which llvm-symbolizer turns into a function and a line.
std::string DescribeFrame(void* address) {
    Dl_info module{};
    if (dladdr(address, &module) == 0) return "?";
    // The offset from the load base stays the same wherever the module is loaded.
    return fmt::format("{}+{:#x}", std::filesystem::path(module.dli_fname).filename().string(),
                       static_cast<char*>(address) - static_cast<char*>(module.dli_fbase));
}

void Print(const Failure& failure) {
    std::fprintf(stderr, "unobserved failure: %s\n", failure.message.c_str());
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), frames_(maxFrames) {
    // Shrinks to the frames found; a stack deeper than maxFrames loses its outermost callers.
    frames_.resize(backtrace(frames_.data(), maxFrames));
}

std::string Error::StackTrace() const {
    std::string trace;
    for (void* frame : frames_) trace += DescribeFrame(frame) + "\n";
    return trace;
}

void ThrowNullReference() {
    throw NullReferenceError();
}

void ThrowOutOfRange(long long index, std::size_t size) {
    throw OutOfRangeError(fmt::format("Index {} lies outside a list of {}.", index, size));
}

Failure Failure::Of(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& ours) {
        // Caught ahead of std::exception, its base, or the stack trace would be lost.
        return {ours.what(), ours.StackTrace()};
    } catch (const std::exception& other) {
        return {other.what(), ""};
    } catch (...) {
        return {"Unknown failure.", ""};
    }
}

void ReportUnobserved(const std::exception_ptr& error) noexcept {
    const Failure failure = Failure::Of(error);
    // A copy, because the handler may replace itself.
    const FailureHandler handler = Handler() ? Handler() : Print;
    try {
        handler(failure);
    } catch (...) {
        // An exception that left this noexcept function would end the program.
        Print(failure);
    }
    TellListeners(failure);
}

Stream<Failure> UnobservedFailures() {
    return Listeners();
}

FailureHandler SetUnobservedHandler(FailureHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

}  // namespace Runtime
