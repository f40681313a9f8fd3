/*
 * Plays a timeline read from markup and checks the height its tracks give a capsule, both inside
 * clips and in the gaps between them. JumpingTimeline lets a test set the time, and lets a clip do
 * so as it starts. A set time counts from the next Step(), so heightAt() always steps before it
 * reads.
 */
#include "Engine/Timeline/Timeline.h"

#include "Engine/Layout/LayoutNode.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using TimelineTest = Testing::EngineTest;

// `<behaviour jump="T"/>` sets the time to T when its clip starts.
class JumpingTimeline : public Timeline {
public:
    void SetTime(double time) { director.SetTime(time); }

private:
    struct Jump : PlayableBehaviour {
        Jump(PlayableDirector& director, double to) : director(director), to(to) {}
        // Only requests the jump; it is carried out in a later evaluation, not in the middle of
        // starting this clip.
        void OnStart(ClipSpan /*clip*/) override { director.SetTime(to); }

        PlayableDirector& director;
        double to;
    };

    std::unique_ptr<PlayableBehaviour> ReadBehaviour(const LayoutNode& node) override {
        return std::make_unique<Jump>(director, node.Require<double>("jump"));
    }
    // A marker must yield something callable even though no test here uses one.
    std::function<void()> ReadMarker(const LayoutNode& /*node*/) override {
        return [] {};
    }
};
REGISTER_COMPONENT(JumpingTimeline);

TEST_F(TimelineTest, APropertyFollowsTheLastClipToHaveBegunAndASkippedClipNeverShows) {
    const Ref<JumpingTimeline> timeline = Load(R"(
        <JumpingTimeline>
          <clip start="1" length="1"><track target="capsule" position="0 0 0, 0 10 0"/></clip>
          <clip start="3" length="1">
            <behaviour jump="5"/>
            <track target="capsule" position="0 20 0, 0 30 0"/>
          </clip>
          <clip start="6" length="1"><track target="capsule" position="0 40 0, 0 50 0"/></clip>
          <Object name="capsule"/>
        </JumpingTimeline>)")
                                              ->GetComponent<JumpingTimeline>();
    const auto height = [capsule = timeline->GetObject()->Child("capsule")] {
        return capsule->transform.LocalPosition().y;
    };
    const auto heightAt = [&](double time) {
        timeline->SetTime(time);
        Step();
        return height();
    };

    Step();
    EXPECT_EQ(height(), 0);
    // Halfway through the first clip, 0 to 10 gives 5. At 2.5 no clip runs and the height stays at
    // that clip's end, 10.
    EXPECT_NEAR(heightAt(1.5), 5, 0.01);
    EXPECT_NEAR(heightAt(2.5), 10, 0.01);

    // From 2.9 the middle clip starts, and leaves for 5 before it has been seen.
    timeline->SetTime(2.9);
    // About six frames lead to 3, where the clip jumps to 5. Thirty frames end near 5.4, before
    // the last clip begins at 6. So only 10, the first clip's end, or 30, the middle clip's end,
    // may appear, never a value close to its start of 20.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_THAT(height(), testing::AnyOf(testing::FloatEq(10), testing::FloatEq(30)));
    }
    EXPECT_NEAR(heightAt(6.5), 45, 0.01);

    // However the time was reached.
    EXPECT_NEAR(heightAt(1.5), 5, 0.01);
    // Before the first clip the capsule is back at the height it had without any track.
    EXPECT_EQ(heightAt(0), 0);
}

}  // namespace
}  // namespace Engine
