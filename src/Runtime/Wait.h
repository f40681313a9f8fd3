#pragma once

// What tasks and routines wait for. Conditions and delays are first tested in the next frame, even if they hold now.

#include <cstdint>
#include <functional>

#include "Runtime/Task.h"

namespace Runtime {

// The points of a frame at which waits end.
enum class Phase { PhysicsEnd, Update, FrameEnd };

class [[nodiscard]] Wait {
public:
    Wait(Phase phase, std::int64_t firstFrame, std::function<bool()> isOver = {});
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready() const { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Enlist(handle.promise());
    }

    void await_resume() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    friend class Scheduler;

    void Enlist(Detail::Coroutine& waiter);
    bool IsOver();

    Phase phase_;
    std::int64_t firstFrame_;
    std::function<bool()> isOver_;
    Detail::Coroutine* waiter_ = nullptr;
    std::exception_ptr error_;
};

Wait NextFrame();
Wait DelayFrames(int frames);

// Seconds of game time, and seconds that also pass at time scale 0.
Wait Delay(double seconds);
Wait DelayReal(double seconds);

// A failure of the condition is thrown at the wait.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

// The end of the running physics step, or of the next one; the point after the after-frame callbacks.
Wait PhysicsStepEnd();
Wait FrameEnd();

// Never resumes. The task, and all who await it, are unwound quietly.
struct [[nodiscard]] Never : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().Stop();
    }
};

// The frame loop's side of tasks and routines.
class Scheduler {
public:
    // Resumes the waits of that phase that are over, oldest first.
    static void Run(Phase phase);
    // Destroys what has been stopped. No coroutine may be running.
    static void UnwindStopped();

    // Stops every task that exists now, for a restart of the game. Routines stay with their components.
    static void StopTasks();
    // Stops tasks and routines alike.
    static void StopAll();

    static int CoroutineCount();
};

}  // namespace Runtime
