#include "Platform/Cloud/CrashReporter.h"

#include <array>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

const CrashReporter* reporter = nullptr;

// A stack overflow leaves the handler no room on the thread's own stack.
void EnsureSignalStack() {
    static std::array<char, 64 * 1024> room;
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) != 0 || !(stack.ss_flags & SS_DISABLE)) return;
    stack = {.ss_sp = room.data(), .ss_flags = 0, .ss_size = room.size()};
    sigaltstack(&stack, nullptr);
}

}  // namespace

CrashReporter::CrashReporter(const std::filesystem::path& file) : file_(file) {
    // The first call loads the unwinder, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    EnsureSignalStack();

    reporter = this;
    struct sigaction action{};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        sigaction(signal, &action, &earlierActions_[signal]);
    }
}

CrashReporter::~CrashReporter() {
    for (const auto& [signal, action] : earlierActions_) sigaction(signal, &action, nullptr);
    reporter = nullptr;
}

// Nothing here may allocate or lock.
void CrashReporter::OnSignal(int signal) {
    sigaction(signal, &reporter->earlierActions_.at(signal), nullptr);
    if (reporter->isCollecting_) reporter->Write(signal);
    raise(signal);
}

void CrashReporter::Write(int signal) const {
    const int out = open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0) return;
    for (const char* text : {"crash SIG", sigabbrev_np(signal), " user ", userId_.c_str(), "\n"}) {
        if (write(out, text, std::strlen(text)) < 0) break;
    }
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), out);
    close(out);
}

}  // namespace Platform
