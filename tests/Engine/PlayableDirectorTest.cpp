/*
 * Drives a PlayableDirector by hand at 60 evaluations per second and compares the text its clips
 * and markers append to one log. "+" is a start, "-" a normal stop and "^" a stop caused by a
 * jump.
 */
#include <string>

#include "Engine/Timeline/PlayableDirector.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class PlayableDirectorTest : public testing::Test {
protected:
    struct Logging : PlayableBehaviour {
        Logging(std::string& log, std::string name) : log(log), name(std::move(name)) {}
        void OnStart(ClipSpan) override { log += "+" + name + " "; }
        void OnStop(ClipSpan, bool byJump) override { log += (byJump ? "^" : "-") + name + " "; }

        std::string& log;
        std::string name;
    };

    PlayableDirectorTest() {
        // Clips and markers are added latest first, so the expected logs also show that the order
        // of adding does not matter.
        director.AddClip({1, 1}, std::make_unique<Logging>(log, "b"));
        director.AddClip({0, 1}, std::make_unique<Logging>(log, "a"));
        director.AddMarker(1.5, [this] { log += "late "; });
        director.AddMarker(0, [this] { log += "first "; });
    }

    std::string Play(int frames) {
        for (int i = 0; i < frames; ++i) director.Evaluate(1.0 / 60);
        return std::exchange(log, "");
    }

    std::string log;
    PlayableDirector director;
};

TEST_F(PlayableDirectorTest, StopsRunBeforeStartsAndMarkersFireOnce) {
    EXPECT_EQ(Play(59), "+a first ");
    EXPECT_EQ(Play(1), "-a +b ");
    EXPECT_EQ(Play(100), "late -b ");
}

TEST_F(PlayableDirectorTest, AJumpWaitsForTheNextEvaluationAndFiresNoMarkers) {
    Play(1);
    director.SetTime(1.75);
    EXPECT_EQ(log, "");
    EXPECT_EQ(Play(1), "^a +b ");
    // The evaluation that carries out a jump adds no frame time, so the time is exactly the one
    // set.
    EXPECT_EQ(director.Time(), 1.75);

    director.SetTime(-3);
    // A negative time lands on 0. The marker at 0 stays silent in the jump itself and fires in the
    // evaluation after it.
    EXPECT_EQ(Play(1), "^b +a ");
    EXPECT_EQ(Play(100), "first -a +b late ");
}

}  // namespace
}  // namespace Engine
