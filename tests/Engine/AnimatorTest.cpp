/*
 * Checks how an Animator moves through its states and what it leaves on the objects it animates.
 * The step counts rest on 60 steps to a second.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using AnimatorTest = Testing::EngineTest;

TEST_F(AnimatorTest, KeysCanBeShownAtTimeScaleZeroAndLeadToTheNextState) {
    const Ref<Animator> animator = Load(R"(
        <Animator>
          <state name="Rest"/>
          <state name="Pop" length="0.5" next="Rest">
            <track target="coin" position="0 0 0, 0 10 0" active="1, 0"/>
          </state>
          <Object name="coin"/>
        </Animator>)")
                                       ->GetComponent<Animator>();
    const Ref<Object> coin = animator->GetObject()->Child("coin");

    Time::SetScale(0);
    // Starting halfway puts the coin at 5 of 10, and at scale zero it stays there. The remaining
    // 0.25 seconds then take 15 steps, split into 14 and 1 to catch the change of state.
    animator->Play("Pop", 0.5F);
    Step(60);
    EXPECT_NEAR(coin->transform.LocalPosition().y, 5, 0.01);
    Time::SetScale(1);
    Step(14);
    EXPECT_EQ(animator->StateName(), "Pop");
    EXPECT_TRUE(coin->IsActiveSelf());
    Step();
    EXPECT_EQ(animator->StateName(), "Rest");
    // Rest has no tracks, so the last keys of Pop stay in force.
    EXPECT_EQ(coin->transform.LocalPosition().y, 10);
    EXPECT_FALSE(coin->IsActiveSelf());
}

TEST_F(AnimatorTest, FlipBooksLoopOrHoldTheirLastFrame) {
    const Ref<Animator> animator = Load(R"(
        <Image with="Animator">
          <state name="Blink" interval="0.1" loop="true" frames="ui/dot_off ui/dot_on"/>
          <state name="Tick" interval="0.1" frames="ui/check_off ui/check_on"/>
        </Image>)")
                                       ->GetComponent<Animator>();
    const auto frameAfter = [&](int steps) {
        Step(steps);
        return animator->GetComponent<Image>()->GetSprite()->name;
    };
    // An interval of 0.1 seconds is six steps.
    EXPECT_EQ(frameAfter(6), "ui/dot_on");
    EXPECT_EQ(frameAfter(6), "ui/dot_off");
    animator->Play("Tick");
    EXPECT_EQ(frameAfter(60), "ui/check_on");
    EXPECT_FALSE(animator->IsPlaying());
}

}  // namespace
