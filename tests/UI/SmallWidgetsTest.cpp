/*
 * Tries out small widgets one at a time: each test builds its widget from markup, drives it with
 * drags, pushed values or passing frames, and reads back what shows or what was announced. Sixty
 * frames make a second. References such as alpha and the counts follow the widget, so they are
 * read again after each step.
 */
#include "Engine/Graphics/Renderer.h"
#include "Engine/Widgets/Button.h"
#include "Support/WidgetTest.h"
#include "UI/Widgets/FadeRx.h"
#include "UI/Widgets/LayoutElementHeightLimiter.h"
#include "UI/Widgets/SliderGuage.h"
#include "UI/Widgets/SpriteAnimation.h"
#include "UI/Widgets/SwipeManager.h"

using namespace Zd;

namespace {

using SmallWidgetsTest = Testing::WidgetTest;

TEST_F(SmallWidgetsTest, OnlyAQuickLongDragIsASwipeAndNoneIsATap) {
    Show("<SwipeManager name='swipe' size='600'><Object name='banner' with='Button'/></SwipeManager>");
    const auto swipe = Get<SwipeManager>("swipe");
    const int& taps = Count(Get<Button>("banner")->onClick);
    std::vector<float> swipes;
    // Both directions report a positive travel; the sign added here tells left from right in one
    // list.
    kept.Add(swipe->OnSwipeLeft.Subscribe([&](float travel) { swipes.push_back(-travel); }));
    kept.Add(swipe->OnSwipeRight.Subscribe([&](float travel) { swipes.push_back(travel); }));

    Drag("swipe", {-150, 0});
    // The same distance, but too slow to count. The next drag, of 80, is too short, while 100
    // passes in spite of its 250 in y, and only the x part is reported.
    Drag("swipe", {-150, 0}, 5, 70);
    Drag("swipe", {80, 0});
    Drag("swipe", {100, 250});
    swipe->isEnabled = false;
    Drag("swipe", {150, 0});
    EXPECT_THAT(swipes, testing::ElementsAre(-150, 100));
    EXPECT_EQ(taps, 0);
}

TEST_F(SmallWidgetsTest, AFadeAnnouncesOnlyItsFirstEnd) {
    Show("<Object name='logo' with='Image FadeoutRx'/>");
    const auto fade = Get<FadeoutRx>("logo");
    const float& alpha = Get<Image>("logo")->color.a;
    // A skip before the start must leave the picture as it is, with alpha at 1.
    fade->FadeSkip();
    const int& ends = Count(fade->OnFinished);
    EXPECT_EQ(alpha, 1);

    fade->FadeStart();
    Step(120);
    EXPECT_NEAR(alpha, 0.5, 0.03);
    fade->FadeSkip();
    Step();
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(SmallWidgetsTest, AFlipBookLoopsAndBeginsAnewWhenShownAgain) {
    Show(
        "<Object name='book' with='Image SpriteAnimation' spriteTextures='pibo/run_0 pibo/run_1' "
        "animationFrameSeconds='0.5'/><Object with='Image SpriteAnimation'/>");
    const auto& frames = Get<SpriteAnimation>("book")->spriteTextures;
    // The book begins at picture 0 and turns every 30 frames, hence 1, 0, 1. Hidden while at 1, it
    // must return to 0 and not go on from there.
    for (const int frame : {1, 0, 1}) {
        Step(30);
        EXPECT_EQ(Get<Image>("book")->GetSprite(), frames[frame]);
    }
    canvas->SetActive(false);
    canvas->SetActive(true);
    EXPECT_EQ(Get<Image>("book")->GetSprite(), frames[0]);
}

TEST_F(SmallWidgetsTest, ATextureSlidesWithinOnePictureAndTurnsToTheSecondFirst) {
    const Ref<Object> mob = Load(
        "<SpriteRenderer with='TextureSlide MobAnimation' interval='0.4' "
        "mobTextures='digit/white_0 digit/white_1 digit/white_2'/>");
    const Ref<Renderer> renderer = mob->GetComponent<Renderer>();
    // Half a second holds one change, at 0.4, to the second picture; by 1.5 seconds there are
    // three, through the third and back to the first.
    Step(30);
    EXPECT_EQ(renderer->GetSprite()->name, "digit/white_1");
    const float before = renderer->textureOffset.y;
    Step(60);
    EXPECT_EQ(renderer->GetSprite()->name, "digit/white_0");
    // The offset falls by 0.75 in a second and wraps into 0 to 1: from 0.625 it would reach
    // -0.125, which becomes 0.875.
    EXPECT_NEAR(renderer->textureOffset.y, glm::fract(before - 0.75F), 0.001F);
}

TEST_F(SmallWidgetsTest, AGaugeStopsAtItsMaximumAndNotBefore) {
    Show(
        "<Object name='gauge' with='Slider SliderGuage'><Object name='textProgress' with='Text'/>"
        "<Object name='guageEnd'/></Object>");
    Get<SliderGuage>("gauge")->Initialize(0, 10, 12);
    EXPECT_EQ(Get<Text>("textProgress")->GetText(), "10/10");
    EXPECT_TRUE(canvas->Child("guageEnd")->IsActiveSelf());

    Get<SliderGuage>("gauge")->Initialize(0, 100'000'000, 0);
    // As a float, 99,999,999 rounds to 100,000,000 and the gauge would look full, so the count
    // must stay a whole number.
    Get<SliderGuage>("gauge")->onCountUp.OnNext(99'999'999);
    EXPECT_EQ(Get<Text>("textProgress")->GetText(), "99999999/100000000");
    EXPECT_FALSE(canvas->Child("guageEnd")->IsActiveSelf());
}

TEST_F(SmallWidgetsTest, TheLimiterBoundsAnAreaAndTellsOfOverflow) {
    Show("<LayoutElementHeightLimiter name='area' size='500 auto'/>");
    const auto limiter = Get<LayoutElementHeightLimiter>("area");
    const int& overflows = Count(limiter->subOverMaxHeight.Where([](bool over) { return over; }));
    // The area is kept between 400 and 900. A text of exactly 900 still fits, so only 1200 counts
    // as overflow.
    for (const auto& [text, area] : {std::pair(1200.0F, 900), {100.0F, 400}, {900.0F, 900}}) {
        limiter->onHeightChanged.OnNext(text);
        Step();
        EXPECT_EQ(RectOf("area").Size().y, area);
    }
    EXPECT_EQ(overflows, 1);
}

TEST_F(SmallWidgetsTest, ASwingTurnsAtBothEndsAtAnySpeed) {
    Show("<MoveTransformController name='swing' moveSpeed='10'/>");
    float least = 0, most = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        const float x = canvas->Child("swing")->transform.LocalPosition().x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    // The match is exact: going past 200 for a single frame would fail, and so would an end not
    // reached within the 200 frames.
    EXPECT_EQ(std::pair(least, most), std::pair(-200.0F, 200.0F));
}

}  // namespace
