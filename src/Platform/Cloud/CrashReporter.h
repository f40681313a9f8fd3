#pragma once

// Appends each crash of the process (its signal, the user id and the stack) to a file, and then lets the signal take
// its course. A provided service, of which one exists at a time.

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

namespace Platform {

class CrashReporter {
public:
    explicit CrashReporter(const std::filesystem::path& file);
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;
    ~CrashReporter();

    // Off at first.
    void SetCollectionEnabled(bool enabled) { isCollecting_ = enabled; }
    void SetUserId(std::string userId) { userId_ = std::move(userId); }

private:
    static void OnSignal(int signal);
    void Write(int signal) const;

    std::string file_;
    std::string userId_;
    bool isCollecting_ = false;
    std::map<int, struct sigaction> earlierActions_;
};

}  // namespace Platform
