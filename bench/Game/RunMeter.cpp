/*
 * Steps the journey until the run has reached a distance, and turns the time of each step into
 * named figures. Both measurements go through Play, which asks EventWatch after each step whether
 * the frame was plain and adds up the allocations of those that were. MeasureLogic takes away the
 * drawing hook and compares counts of objects from before and after the run. MeasureFrames sets a
 * hook that draws, and has the yardstick drawn between the timed steps.
 */
#include "bench/Game/RunMeter.h"

#include <unistd.h>

#include "Engine/Core/Frame.h"
#include "Engine/Input/InputQueue.h"
#include "Model/MainResultData.h"
#include "Platform/Window/Window.h"
#include "Runtime/Census.h"
#include "Scenes/Main/Player/PlayerController.h"
#include "Scenes/Main/Road/BaseRoadObject.h"
#include "bench/Game/Allocations.h"
#include "bench/Game/Floor.h"

namespace Bench {
namespace {

using namespace Engine;
using Zd::MainResultData;
using Zd::Scenes::Main::PlayerController;

int CoursesLaid() {
    const MainResultData& run = *MainResultData::instance();
    return run.courseNormalCount + run.courseFireCount + run.courseRocketCount + run.courseRocketFireCount;
}

// The things of the road, laid or waiting, with all their parts.
int PooledObjects(const Object& object, bool pooled = false) {
    // The flag is handed down, so below a road object each descendant counts, whatever its own
    // components are. A road object with three plain children adds 4.
    pooled = pooled || object.FindComponent<Zd::Scenes::Main::BaseRoadObject>();
    int count = pooled ? 1 : 0;
    for (const auto& child : object.Children()) count += PooledObjects(*child, pooled);
    return count;
}

// Tells the frames of plain running from those in which something starts, is picked up or is placed. What
// starts in one frame takes its first step in the next, so that one is not plain either.
class EventWatch {
public:
    // To be called once after each step, since a call replaces the remembered state.
    bool WasPlain() {
        const MainResultData& run = *MainResultData::instance();
        const State now{run.totalMunchel(),    run.treasureScore.Get(),
                        run.speedLevel,        run.fireMode + run.pastelleRocket + run.magnet + BoosterCount(run),
                        CoursesLaid(),         static_cast<int>(runner_->playerStatus()),
                        InputQueue::IsEmpty(), normalRoad_->IsActiveSelf(),
                        Subscription::Count(), Census::coroutinesBegun};
        // If something changes in frame 10, the count falls to 0. Frame 11 brings it to 1, which
        // is not enough, and frame 12 to 2, the first plain one.
        unchangedFrames_ = std::exchange(last_, now) == now ? unchangedFrames_ + 1 : 0;
        return unchangedFrames_ > 1 && runner_->Position().z > 0;
    }

private:
    using State = std::array<std::int64_t, 10>;

    static int BoosterCount(const MainResultData& run) {
        int count = 0;
        for (const auto& tally : run.boosters) count += tally.count;
        return count;
    }

    // Looked up once, when Play begins, so the runner and the road must exist by then.
    Ref<PlayerController> runner_ = World::FindComponent<PlayerController>();
    Ref<Object> normalRoad_ = World::Get("NormalMap");
    State last_{};
    int unchangedFrames_ = 0;
};

// Objects go only at the end of a frame, so a count just before it misses none that came.
class ObjectWatch {
public:
    int Made() const { return made_; }

private:
    // Adds rises and ignores falls: from 100 to 107 adds 7, and a drop to 95 adds nothing but
    // becomes the base for the next look.
    void Look() {
        const int before = std::exchange(count_, Object::Count());
        made_ += std::max(0, count_ - before);
    }

    int count_ = Object::Count();
    int made_ = 0;
    // The look before the destruction adds what came, and the one after it takes the lowered count
    // as the new base, so losses cannot hide later arrivals. The callbacks hold `this`, so a watch
    // must stay where it was built.
    Subscription beforeDestruction_ = Frame::On(Stage::AfterUpdate).Subscribe([this] { Look(); });
    Subscription afterDestruction_ = Frame::On(Stage::Layout).Subscribe([this] { Look(); });
};

// One time for each frame, but allocations only as a sum over the plain ones. The counts are
// doubles because Figures holds doubles.
struct Samples {
    std::vector<double> milliseconds;
    double plainFrames = 0;
    double plainAllocations = 0;
};

// `between` is not timed.
Samples Play(Driver::Journey& journey, int metres, const std::function<void()>& between = {}) {
    const MainResultData& run = *MainResultData::instance();
    constexpr unsigned longestFrameSeconds = 60;
    Samples samples;
    EventWatch events;
    while (run.distance.Get() < metres) {
        if (run.objectCrashCount > 0) throw Driver::JourneyError("The bot has crashed.");
        // The driver would take a line that lasts this long for a hang.
        ::alarm(longestFrameSeconds);
        const std::int64_t before = AllocationCount();
        const double milliseconds = Milliseconds([&] { journey.Step(); });
        // Read before push_back, whose growing vector would otherwise be counted as an allocation
        // of the game.
        const std::int64_t allocations = AllocationCount() - before;
        samples.milliseconds.push_back(milliseconds);
        // Asked in each frame, plain or not, because the watch counts frames in a row.
        if (events.WasPlain()) {
            ++samples.plainFrames;
            samples.plainAllocations += static_cast<double>(allocations);
        }
        if (between) between();
    }
    return samples;
}

}  // namespace

Figures MeasureLogic(Driver::Journey& journey, int metres) {
    // Drops the hook that "draw every" may have left, so that no drawing is timed.
    journey.afterEachStep = {};
    const ObjectWatch objects;
    const int coursesBefore = CoursesLaid();
    const int pooledBefore = PooledObjects(*World::Root());
    // The run must still be short of `metres`: without a single step there are no samples, and the
    // mean would not be a number.
    const Samples samples = Play(journey, metres);
    // Each course is one object, under which its things from the pools hang.
    const int courses = CoursesLaid() - coursesBefore;
    const int pooled = PooledObjects(*World::Root()) - pooledBefore;
    const double mean = Mean(samples.milliseconds);
    // A game step of 0.02 seconds that takes 0.5 ms on average would give a realtime ratio of 40.
    // Objects made outside the pools are what remains: 50 made, less 10 courses and 30 pooled,
    // leaves 10.
    return {{"logic_step_ms", mean},
            {"logic_realtime_ratio", 1000 * Time::step / mean},
            {"run_frames", samples.milliseconds.size()},
            {"plain_frames", samples.plainFrames},
            {"plain_frame_allocations", samples.plainAllocations},
            {"objects_made_for_courses", courses},
            {"objects_made_by_pools", pooled},
            {"objects_made_outside_pools", objects.Made() - courses - pooled}};
}

Figures MeasureFrames(Driver::Journey& journey, int metres) {
    constexpr int framesToAFloor = 10;
    Platform::Window& window = journey.GetWindow();
    journey.afterEachStep = [&] { window.Draw(); };
    // Made after the journey's window has been fetched, since it draws in the context that is
    // current.
    const Floor floor;
    std::vector<double> floors;
    int frame = 0, drawCalls = 0;
    const Samples samples = Play(journey, metres, [&] {
        drawCalls = std::max(drawCalls, window.DrawCalls());
        // Yardsticks are spread over the run so that they meet the same load on the machine as the
        // frames: 95 frames give 9. Fewer than ten frames give none, and Percentile then throws.
        if (++frame % framesToAFloor == 0) floors.push_back(Milliseconds([&] { floor.Draw(); }));
    });
    const double mean = Mean(samples.milliseconds);
    return {{"frame_ms", mean},
            {"frame_max_ms", Percentile(samples.milliseconds, 100)},
            {"frame_p99_to_mean", Percentile(samples.milliseconds, 99) / mean},
            {"frame_to_floor_ratio", mean / Mean(floors)},
            {"floor_ms", Mean(floors)},
            {"floor_p99_to_mean", Percentile(floors, 99) / Mean(floors)},
            {"draw_calls_run", drawCalls}};
}

}  // namespace Bench
