#pragma once

// While it lives, an unobserved failure that the test does not take fails the test.

#include <gtest/gtest.h>

#include "Runtime/Errors.h"

namespace Testing {

class FailureTrap {
public:
    FailureTrap() = default;
    FailureTrap(const FailureTrap&) = delete;
    FailureTrap& operator=(const FailureTrap&) = delete;

    ~FailureTrap() {
        Runtime::SetUnobservedHandler(previous_);
        for (const std::string& message : messages_) ADD_FAILURE() << "Unexpected failure: " << message;
    }

    // The messages so far, which no longer count against the test.
    std::vector<std::string> Take() { return std::exchange(messages_, {}); }

private:
    std::vector<std::string> messages_;
    Runtime::FailureHandler previous_ = Runtime::SetUnobservedHandler(
        [this](const Runtime::Failure& failure) { messages_.push_back(failure.message); });
};

}  // namespace Testing
