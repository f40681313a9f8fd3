/*
 * Runs coroutines in a scheduler that is stepped by hand, one frame at a time. A task starts when
 * it is called and goes on by itself, while a routine is started separately and can be stopped
 * together with the routines it awaits. The worker writes its progress into one string, so that
 * the order of events can be compared.
 */
#include "Support/SchedulerTest.h"

namespace Runtime {
namespace {

using testing::ElementsAre;
using TaskTest = Testing::SchedulerTest;

template <class Awaitable>
Task<> Await(Awaitable (*wait)()) {
    co_await wait();
}

// Running tasks keep a worker alive if a shared_ptr owns it. One on the stack has no such owner
// and must outlive its tasks.
struct Worker : std::enable_shared_from_this<Worker> {
    std::string log;
    RoutineHandle running;

    Task<int> Count() {
        log += "start ";
        co_await NextFrame();
        co_return static_cast<int>(log.size());
    }

    Task<> Fail() {
        co_await NextFrame();
        throw Error("broken");
    }

    Task<> Catch() {
        try {
            co_await Fail();
        } catch (const Error& error) {
            log += error.what();
        }
    }

    Task<> After(Task<> task) {
        co_await task;
        log += "resumed ";
    }

    Routine Inner() {
        co_await DelayFrames(2);
        log += "inner ";
    }

    Routine Outer() {
        // Runs from here on beside the routine and is never awaited, so stopping the routine does
        // not end it.
        Task<> task = Tell("task ");
        co_await Inner();
        log += "outer ";
    }

    Routine StopItself() {
        co_await NextFrame();
        // The stop takes effect at the next wait: the line below still runs, but Inner never gets
        // to its log entry.
        running.Stop();
        log += "to the next wait ";
        co_await Inner();
    }

    Task<> Tell(std::string text) {
        co_await DelayFrames(2);
        log += text;
    }

    void Start(Routine routine) {
        // The handle is taken first, because starting gives the routine away.
        running = routine.Handle();
        std::move(routine).Start();
    }
};

TEST_F(TaskTest, StartsAtOnceAndKeepsItsObjectAlive) {
    auto worker = std::make_shared<Worker>();
    const std::weak_ptr<Worker> watched = worker;
    const Task<int> task = worker->Count();
    EXPECT_EQ(worker->log, "start ");
    worker.reset();
    EXPECT_FALSE(watched.expired());
    Step();
    // "start " has six characters.
    EXPECT_EQ(task.Result(), 6);
    EXPECT_TRUE(watched.expired());
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrElseTheHandler) {
    Worker worker;
    Forget(worker.Catch());
    Forget(worker.Fail());
    Step();
    EXPECT_EQ(worker.log, "broken");
    // Only the failure that had no awaiter arrives here; the other was caught.
    EXPECT_THAT(failures.Take(), ElementsAre("broken"));
}

TEST_F(TaskTest, TasksThatCanNeverResumeAreUnwoundQuietly) {
    Worker worker;
    Forget(worker.After(worker.After(Await(+[] { return Never(); }))));
    Forget(worker.After(Completion<>().GetTask()));
    Forget(Await(+[] { return WaitUntil([] { return false; }); }));
    Step();
    // The first two wait for something that can never happen and are unwound, along with the tasks
    // awaiting them. The third polls a condition that might still come true, so it stays until
    // StopTasks.
    EXPECT_EQ(Scheduler::CoroutineCount(), 1);
    Scheduler::StopTasks();
    Step();
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
    EXPECT_EQ(worker.log, "");
}

TEST_F(TaskTest, StoppingARoutineStopsItsRoutinesButNotItsTasks) {
    Worker worker;
    worker.Start(worker.Outer());
    Step(2);
    // The task and Inner both wait two frames; the task began first and so logs first.
    EXPECT_EQ(std::exchange(worker.log, ""), "task inner outer ");

    worker.Start(worker.Outer());
    Step();
    // Stopped halfway through the wait, Inner and Outer log nothing more.
    worker.running.Stop();
    Step();
    EXPECT_EQ(std::exchange(worker.log, ""), "task ");

    worker.Start(worker.StopItself());
    Step(5);
    EXPECT_EQ(worker.log, "to the next wait ");
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
}

TEST_F(TaskTest, WaitsTakeTheirFrames) {
    // Half a second is 30 frames. At time scale 0 Delay never ends, and 100 is merely where the
    // loop below gives up, while DelayReal is not affected.
    const struct {
        Wait (*wait)();
        float timeScale;
        int frames;
    } cases[] = {
        {[] { return WaitUntil([] { return true; }); }, 1, 1},
        {[] { return Delay(0); }, 1, 1},
        {[] { return Delay(0.5); }, 1, 30},
        {[] { return Delay(0.5); }, 0, 100},
        {[] { return DelayReal(0.5); }, 0, 30},
    };
    for (const auto& c : cases) {
        Time::SetScale(c.timeScale);
        const Task<> task = Await(c.wait);
        // Another update within the same frame must not complete a wait, so even a delay of 0
        // takes one step.
        Scheduler::Run(Phase::Update);
        int frames = 0;
        for (; !task.IsDone() && frames < 100; ++frames) Step();
        EXPECT_EQ(frames, c.frames);
    }
}

}  // namespace
}  // namespace Runtime
