/*
 * Each step advances time, runs the update phase and then unwinds what was stopped. The destructor
 * clears the scheduler and time scale, which tests share.
 */
#pragma once

// A fixture that steps tasks and timers, without the engine.

#include <gmock/gmock.h>

#include "Runtime/Time.h"
#include "Runtime/Wait.h"
#include "Support/FailureTrap.h"

namespace Testing {

class SchedulerTest : public testing::Test {
protected:
    ~SchedulerTest() override {
        // Runs while `failures` still exists, so an error during unwinding is still caught.
        Runtime::Scheduler::StopAll();
        Runtime::Scheduler::UnwindStopped();
        Runtime::Time::SetScale(1);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Runtime::Time::Advance();
            Runtime::Scheduler::Run(Runtime::Phase::Update);
            Runtime::Scheduler::UnwindStopped();
        }
    }

    FailureTrap failures;
};

}  // namespace Testing
