/*
 * Puts streams, properties and timers into awkward situations and records what arrives in one
 * list, whose order is then compared. Several cases also check that no subscription or coroutine
 * is left.
 */
#include "Runtime/Property.h"
#include "Runtime/Timers.h"
#include "Support/SchedulerTest.h"

namespace Runtime {
namespace {

using testing::ElementsAre;

struct StreamTest : Testing::SchedulerTest {
    auto Record() {
        return [this](int value) { seen.push_back(value); };
    }
    std::vector<int> seen;
};

TEST_F(StreamTest, SurvivesSubscribingDisposingAndFailingDuringDelivery) {
    Subject<int> subject;
    Subscription once, late, victim;
    // The handler disposes of itself and then still reads its captured text, so the captures must
    // outlive the call. It sends 1 + 64 = 65 from within the delivery of 1.
    once = subject.Subscribe([&, text = std::string(64, 'x')](int value) {
        once.Dispose();
        victim.Dispose();
        late = subject.Subscribe(Record());
        subject.OnNext(value + static_cast<int>(text.size()));
    });
    victim = subject.Subscribe([] { FAIL(); });
    const Subscription failing = subject.Subscribe([] { throw Error("broken"); });
    subject.OnNext(1);
    subject.OnNext(2);
    // The late subscriber gets the nested 65, but not the 1 that was already under way when it
    // joined.
    EXPECT_THAT(seen, ElementsAre(65, 2));
    // One failure each for 65, 1 and 2.
    EXPECT_EQ(failures.Take().size(), 3U);
}

TEST_F(StreamTest, APropertyDeliversItsValueThenOnlyChanges) {
    Property<int> property(1);
    const Subscription all = property.Subscribe(Record());
    const Subscription changes = property.Changes().Select([](int value) { return -value; }).Subscribe(Record());
    property = 1;
    property += 1;
    // Ends both subscriptions although their handles still exist, so the 3 reaches nobody.
    property.Dispose();
    property = 3;
    EXPECT_THAT(seen, ElementsAre(1, 2, -2));
    EXPECT_EQ(Subscription::Count(), 0);
}

TEST_F(StreamTest, AOneShotReplaysToLateSubscribers) {
    OneShot<int> done;
    const Task<int> early = done.Next();
    done.Fire(1);
    done.Fire(2);
    EXPECT_EQ(early.Result(), 1);
    EXPECT_EQ(done.Next().Result(), 1);
}

TEST_F(StreamTest, WaitingOnAStreamThatGoesAwayUnwinds) {
    // The subject is a temporary that is gone after this line, so its next value can never come.
    Forget(Subject<>().Next());
    Step();
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
}

TEST_F(StreamTest, TimersAndThrottlesCountFramesAndLeaveNothingBehind) {
    Subscription ticks = Interval(0.1).ThrottleFirst(0.3).Subscribe(Record());
    const Subscription timer = Timer(0.25).Subscribe([this] { seen.push_back(-1); });
    Step(45);
    ticks.Dispose();
    Step(45);
    // At 60 frames a second a tick comes every 6 frames. The throttle of 18 lets ticks 0, 3 and 6
    // through, and the timer fires after 15, between the first two.
    EXPECT_THAT(seen, ElementsAre(0, -1, 3, 6));
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
    EXPECT_EQ(Subscription::Count(), 0);
}

}  // namespace
}  // namespace Runtime
