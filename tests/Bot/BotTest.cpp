// Whole runs, played by the bot.

#include "Bot/Bot.h"

#include <set>

#include "Engine/Physics/Physics.h"
#include "Support/RunTest.h"

namespace Testing {
namespace {

using namespace Zd;
using namespace Zd::Scenes::Main;

// Loads the main scene and lets the bot run it. A test prepares the seed and sets debug choices
// and settings before LoadRun, since the scene starts from them; what concerns the bot itself is
// set after it, because each load brings a new bot.
class BotTest : public RunTest {
protected:
    void LoadRun() {
        Forget(World::LoadScene("Main"));
        // The load is not awaited, so these steps let the scene arrive before the runner is looked
        // up.
        Step(2);
        player = World::FindComponent<PlayerController>();
        bot = Bot::TakeOver();
    }

    // Runs until the runner has passed z and fails on a crash or when it takes too long: for 300
    // the limit is 18000 frames, which catches a runner that has stopped without crashing. The
    // callback sees the state after the step.
    testing::AssertionResult RunTo(float z, const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; player->Position().z < z; ++frame) {
            if (Result().objectCrashCount > 0 || frame > 60 * z) {
                return testing::AssertionFailure()
                       << "stopped at " << player->Position().z << ", x " << player->Position().x;
            }
            Step();
            if (eachFrame) eachFrame();
        }
        return testing::AssertionSuccess();
    }

    // Whether there is floor under the camera, the runner, and as far as can be seen.
    bool RoadIsWhole(Object& probe) const {
        return std::ranges::all_of(std::array{-2.0F, 0.0F, 175.0F}, [&](float ahead) {
            // Starts half a unit up and looks one unit down, so floor as low as -0.5 counts. The
            // probe is moved for each of the three places, and the first one without floor ends
            // the search.
            probe.transform.SetPosition({2.8F, 0.5F, player->Position().z + ahead});
            return Physics::BoxCastDown(probe.transform, Vector3(0.01F), 1).has_value();
        });
    }

    // A fingerprint of a run, for comparing two of them. Position is left out, since the runs are
    // stopped at the same distance.
    static std::vector<std::int64_t> Counters() {
        const MainResultData& run = Result();
        return {run.score,     run.totalMunchel(), run.normalJump,     run.rolling,    run.moveLeft,
                run.moveRight, run.fireMode,       run.pastelleRocket, run.springJump, run.magnet};
    }

    Ref<PlayerController> player;
    Ref<Bot> bot;
};

// Neither a rocket nor fire mode may carry the bot past a part of the course. Only normal courses have obstacles.
TEST_F(BotTest, PassesEveryNormalCourseAtTheLowestAndTheTopSpeed) {
    const auto courses =
        APIData::runCourseHolder.Where([](const auto& row) { return row.templateName.Get().starts_with("Course"); });
    // Guards the loop: with a changed name prefix or an empty table, it would pass without having
    // run a course.
    ASSERT_EQ(courses.size(), 18);
    for (const auto& course : courses) {
        for (const int level : {0, RunTuning::speedLevelNum - 1}) {
            SCOPED_TRACE(Format("{0} at level {1}", course->templateName.Get(), level));
            Prepare(1);
            // A threshold out of reach, which keeps fire mode from starting.
            Settings().munchelNumInFireMode = 9999;
            Result().debugCourse = true;
            Result().debugRunSpeed = level;
            Result().debugNormalEntity = course;
            LoadRun();
            // Has the bot go round rockets, which would carry it over the obstacles.
            bot->takesItems = false;
            EXPECT_TRUE(RunTo(300));
            // Reaching 300 is not enough. The runner must have had no invincible time to get
            // through on, must not have bumped into anything sideways, and must have collected
            // something on the way.
            EXPECT_EQ(Result().invincibleSecond, 0);
            EXPECT_EQ(Result().sideCollide, 0);
            EXPECT_GT(Result().totalMunchel(), 40);
        }
    }
}

TEST_F(BotTest, FindsCoinsOnEveryFireAndRocketCourse) {
    // The complement of the filter in the test above, so together they take in the whole course
    // table.
    const auto courses =
        APIData::runCourseHolder.Where([](const auto& row) { return !row.templateName.Get().starts_with("Course"); });
    ASSERT_EQ(courses.size(), 16);
    for (const auto& course : courses) {
        SCOPED_TRACE(course->templateName.Get());
        const bool fire = course->runModeId == RunCourseHolder::FireMode;
        const bool rocket = course->runRideId == RunCourseHolder::Rocket;
        Prepare(1);
        MainResultData& run = Result();
        run.debugCourse = true;
        run.debugRunSpeed = RunTuning::speedLevelNum - 1;
        // A course can be for fire mode, for the rocket or for both, and each combination has its
        // own debug slot. With both it goes to debugRocketFireCourseEntity, with the rocket alone
        // to debugRocketCourseEntity, and otherwise to debugFireCourseEntity.
        auto& rocketCourse = fire ? run.debugRocketFireCourseEntity : run.debugRocketCourseEntity;
        (rocket ? rocketCourse : run.debugFireCourseEntity) = course;
        // Starts the run on a rocket, so the bot need not find one first.
        if (rocket) run.startBooster = Booster::typeInt(Booster::type::PastelleRocket);
        // A threshold of 1 brings on fire mode almost at once, and 9999 keeps it away.
        Settings().munchelNumInFireMode = fire ? 1 : 9999;
        // Long timers, so that the mode does not end and begin again; the check for exactly one
        // fire mode below depends on that.
        Settings().rocketTimer = Settings().fireModeTimer = 60;
        LoadRun();
        EXPECT_TRUE(RunTo(300));
        EXPECT_EQ(run.fireMode, fire ? 1 : 0);
        EXPECT_GT(run.totalMunchel(), 40);
    }
}

TEST_F(BotTest, RunsFiveKilometresOnAnUnbrokenRoad) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Prepare(seed);
        LoadRun();
        // Created after the load, so that it belongs to the scene being run.
        const Ref<Object> probe = Object::Create("probe");
        std::set<int> levels;
        int gaps = 0;
        // The ASSERT ends the test if the run breaks off, because the totals below make sense only
        // for the full distance.
        ASSERT_TRUE(RunTo(5000, [&] {
            levels.insert(Result().speedLevel);
            // A runner that has sunk below the road counts as a gap too, even where the probe
            // finds floor.
            if (!RoadIsWhole(*probe) || player->Position().y < -0.2F) ++gaps;
        }));
        EXPECT_EQ(gaps, 0);
        // The set holds distinct values, so this size means that the run went through as many
        // levels as there are.
        EXPECT_EQ(levels.size(), RunTuning::speedLevelNum);
        EXPECT_GT(Result().fireMode, 2);
        EXPECT_GT(Result().pastelleRocket, 0);
    }
}

TEST_F(BotTest, TheSameSeedGivesTheSameRun) {
    const auto play = [this](int seed) {
        Prepare(seed);
        LoadRun();
        EXPECT_TRUE(RunTo(2000));
        return Counters();
    };
    const auto first = play(7);
    // A different seed must give different counters, or the equality below would prove nothing.
    // Playing it between the two runs of seed 7 also shows that an earlier run leaves nothing
    // behind that changes the next.
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

// The bot plans by this: a drag is seen in its second step, and the runner answers it in the step after.
TEST_F(BotTest, AFlickIsAnsweredInTheStepAfterTheOneThatSeesIt) {
    LoadRun();
    // Keeps the bot's own flicks out of the queue, so the one below is the only one to be
    // answered.
    bot->SetEnabled(false);
    ASSERT_TRUE(RunTo(5));
    // The runner may be in another status at this point. The wait is capped at 120 steps, and the
    // ASSERT after it stops the test if Run has not come.
    for (int frame = 0; player->playerStatus() != PlayerStatus::Run && frame < 120; ++frame) Step();
    ASSERT_EQ(player->playerStatus(), PlayerStatus::Run);

    InputQueue::Flick(FlickDirection::Up);
    // Two steps without an answer and a third that brings the jump: the same three that Bot::Play
    // rests after a flick.
    Step(2);
    EXPECT_EQ(player->playerStatus(), PlayerStatus::Run);
    Step();
    EXPECT_EQ(player->playerStatus(), PlayerStatus::JumpUp);
}

// The tests above would mean nothing if the courses could be passed without a flick.
TEST_F(BotTest, WithoutItTheRunnerCrashes) {
    LoadRun();
    bot->SetEnabled(false);
    // Fails by a crash or by running out of frames; either way the course was not passed.
    EXPECT_FALSE(RunTo(300));
}

}  // namespace
}  // namespace Testing
