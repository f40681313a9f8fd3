/*
 * Checks tween timing, sequences, loops, killing and paths by stepping frames of a sixtieth of a
 * second, so 0.1 seconds are six steps. Count() writes its progress to value and Log() makes
 * callbacks that append a text, and the tests compare both after a known number of steps. Tweens
 * belong to one object and end with it.
 */
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class TweenTest : public Testing::EngineTest {
protected:
    Tween Count(float from, float to, float seconds) {
        return Tweens::Value(object, from, to, seconds, [this](float now) { value = now; });
    }
    std::function<void()> Log(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    Ref<Object> object = Object::Create("object");
    // Lies outside the ranges tweened here, so -1 means that no tween has written yet.
    float value = -1;
    std::vector<std::string> log;
};

TEST_F(TweenTest, WaitsItsDelayEasesOutAndStandsAtTimeScaleZero) {
    const Tween tween = Count(0, 100, 0.2F).SetDelay(0.1F).OnComplete(Log("done"));
    Step(5);
    EXPECT_EQ(value, -1);
    // Twelve frames in all: six of delay and six of the twelve that the tween lasts. Easing out
    // quadratically, half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
    Step(7);
    EXPECT_NEAR(value, 75, 0.01);

    Time::SetScale(0);
    // Ignores the time scale, so it finishes within the thirty steps while the first tween stands
    // at 75.
    Tweens::Scale(object, 2, 0.1F).SetUnscaled();
    Step(30);
    EXPECT_NEAR(value, 75, 0.01);
    EXPECT_EQ(object->transform.LocalScale(), Vector3(2));

    Time::SetScale(1);
    Step(6);
    EXPECT_EQ(value, 100);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SequenceStepsStartWhereTheEarlierOnesEndedAndRepeatInEachLoop) {
    Tweens::Sequence(object)
        .Append(Tweens::Scale(object, 3, 0.1F))
        .Join(Count(0, 1, 0.1F))
        .AppendCallback(Log("grown"))
        .AppendInterval(0.1F)
        .Append(Tweens::Scale(object, 5, 0.2F).SetEase(Ease::Linear))
        .InsertCallback(0, Log("first"))
        .SetLoops(2)
        .OnComplete(Log("done"));
    // 0.3 seconds in, the last step is half done. It starts from the 3 the first step ended at,
    // not from the scale when the sequence was built, so it stands at 4.
    Step(18);
    EXPECT_EQ(value, 1);
    EXPECT_NEAR(object->transform.LocalScale().x, 4, 0.01);
    // Completes the first loop of 24 frames. The scale returns to 1, where the next loop starts.
    Step(6);
    EXPECT_NEAR(object->transform.LocalScale().x, 1, 0.01);
    Step(24);
    EXPECT_THAT(log, ElementsAre("first", "grown", "first", "grown", "done"));
}

TEST_F(TweenTest, YoyoComesBackAndAKeptTweenRestarts) {
    // Without SetAutoKill(false) the finished tween could not be restarted for the second round.
    // Each round is six frames up and six back.
    const Tween tween = Count(0, 10, 0.1F).SetLoops(2, LoopType::Yoyo).SetAutoKill(false).Pause();
    Step(3);
    EXPECT_EQ(value, -1);
    for (int round = 0; round < 2; ++round) {
        tween.Restart();
        Step(6);
        EXPECT_NEAR(value, 10, 0.01);
        Step(6);
        EXPECT_EQ(value, 0);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(TweenTest, KillingWakesItsWaiterAndDestructionLeavesNothing) {
    const int subscriptions = Subscription::Count();
    const Tween sequence = Tweens::Sequence(object);
    // The sequence kills itself in its first callback, so neither "late" nor "done" may follow,
    // yet its waiter must wake.
    sequence.AppendCallback([sequence] { sequence.Kill(); }).AppendCallback(Log("late")).OnComplete(Log("done"));
    const Task<> killed = sequence.Completed();
    // Loops forever and so can end only with its object. That is no completion, and this waiter
    // stays waiting.
    const Task<> orphaned = Count(0, 1, 1).SetLoops(Tween::forever).Completed();
    object->Destroy();
    Step(2);
    EXPECT_TRUE(killed.IsDone());
    EXPECT_FALSE(orphaned.IsDone());
    EXPECT_THAT(log, ElementsAre());
    EXPECT_EQ(Subscription::Count(), subscriptions);
}

TEST_F(TweenTest, PathPassesItsWaypoints) {
    // Points come in threes: the waypoint, then the two control points leading to it. Both curves
    // are 9 long, so halfway through the time the object is at the first waypoint.
    Tweens::BezierPath(object, {{9, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 9, 0}, {9, 3, 0}, {9, 6, 0}}, 1)
        .SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(object->transform.Position().x, 9, 0.01);
    EXPECT_NEAR(object->transform.Position().y, 0, 0.01);
    Step(30);
    EXPECT_EQ(object->transform.Position(), Vector3(9, 9, 0));
}

}  // namespace
