/*
 * Feeds raw presses, flicks and back keys into the queue and checks what the game and the widgets
 * make of them. Events wait in the queue until a Step passes them on, so each test queues first
 * and steps afterwards. The click counters are references that go on counting, so one counter can
 * be read again later in a test.
 */
#include "Engine/Input/Input.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Input/InputShield.h"
#include "Engine/Widgets/Button.h"
#include "Support/WidgetTest.h"

using namespace Engine;

namespace {

using InputTest = Testing::WidgetTest;

TEST_F(InputTest, ATapWithinOneStepIsSeenOverTwoFrames) {
    InputQueue::Press({10, 20});
    InputQueue::Release({90, 20});
    Step();
    // The release waits for the next step; otherwise code that asks once a frame whether the
    // pointer is held would miss the tap.
    EXPECT_TRUE(Input::IsTouchBegan() && Input::IsPointerHeld() && !Input::IsPointerUp());
    EXPECT_EQ(Input::PointerPosition().x, 10);
    Step();
    EXPECT_TRUE(Input::IsPointerUp() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition().x, 90);
}

TEST_F(InputTest, AKeysFlickIsADragThatNoWidgetSees) {
    Show("<Object name='all' with='Button'/>");
    const int& presses = Count(Get<Button>("all")->onPress);
    InputQueue::Flick(FlickDirection::Up);
    Step();
    const Vector2 start = Input::PointerPosition();
    // A flick moves the pointer but does not count as a touch, and the button that lies there gets
    // no press.
    EXPECT_TRUE(Input::IsPointerDown() && !Input::IsTouchBegan());
    Step();
    EXPECT_GT(Input::PointerPosition().y, start.y + 100);
    Step();
    EXPECT_TRUE(Input::IsPointerUp());
    EXPECT_EQ(presses, 0);
}

TEST_F(InputTest, OnlyWhatIsOnTopAndUncoveredIsTapped) {
    const std::string button = "<Object name='b' with='Button' size='100'/>";
    const std::string cover = "<Object with='Image' color='#000000'/>";
    // Each case gives the elements and the clicks expected from one tap on "b". Later siblings lie
    // on top unless a canvas with a higher sortOrder lifts the button. In the Clip case the button
    // is back at the centre while the clip is 50 wide at 200, so none of it shows. A shield stops
    // taps on what is outside it, and what is inside stays tappable even under a later cover.
    const std::pair<std::string, int> cases[] = {
        {cover + button, 1},
        {button + cover, 0},
        {button + "<Object with='Image' color='#000000' raycastTarget='false'/>", 1},
        {button + "<Object with='CanvasGroup' blocksRaycasts='false'>" + cover + "</Object>", 1},
        {button + "<Object scale='0'>" + cover + "</Object>", 1},
        {"<Object with='Canvas' sortOrder='5'>" + button + "</Object>" + cover, 1},
        {"<Object with='CanvasGroup' interactable='false'>" + button + "</Object>", 0},
        {"<Object with='Clip' size='50' at='200 0'><Object at='-200 0'>" + button + "</Object></Object>", 0},
        {"<Object name='b' with='Button' size='100'>" + cover + "</Object>", 1},
        {"<Object with='InputShield'/>" + button, 0},
        {"<Object with='InputShield'>" + button + "</Object>" + cover, 1},
    };
    for (const auto& [elements, expected] : cases) {
        Show(elements);
        const int& clicks = Count(Get<Button>("b")->onClick);
        Tap("b");
        EXPECT_EQ(clicks, expected) << elements;
        // Removes this case's elements so that they cannot cover those of the next.
        canvas->Destroy();
    }
}

TEST_F(InputTest, APressThatLeavesOrIsCancelledIsReleasedWithoutAClick) {
    Show("<Object name='b' with='Image Button' color='#FFFFFF' size='100'/>");
    const auto button = Get<Button>("b");
    const int& clicks = Count(button->onClick);
    const int& releases = Count(button->onRelease);
    // The button reaches 50 from its centre, so a drag of 200 ends outside it and one of 30
    // further down ends inside and clicks.
    Drag("b", {200, 0});
    InputQueue::Press(RectOf("b").Center());
    InputQueue::Cancel();
    Drain();
    EXPECT_EQ(std::pair(clicks, releases), std::pair(0, 2));

    Drag("b", {30, 0});
    button->SetInteractable(false);
    Tap("b");
    // The tap on the disabled button adds neither a click nor a release.
    EXPECT_EQ(std::pair(clicks, releases), std::pair(1, 3));
    EXPECT_LT(Get<Graphic>("b")->tint.r, 1);
}

TEST_F(InputTest, TheBackKeyThatLowersAShieldDoesNotReachTheGame) {
    Show("<Object name='overlay' with='InputShield'/>");
    // The handler takes the shield away during the first back key, yet that key must stay hidden
    // from the game; the second one gets through.
    kept.Add(Get<InputShield>("overlay")->onBack.Subscribe([&] { canvas->Child("overlay")->SetActive(false); }));
    for (const bool seen : {false, true}) {
        InputQueue::Back();
        Step();
        EXPECT_EQ(Input::IsBackKeyDown(), seen);
    }
}

}  // namespace
