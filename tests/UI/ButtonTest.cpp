/*
 * Checks when a tap on a button counts as a click. One guard stands over all the buttons and each
 * also has a throttle of its own; a tap has to get past both. The guard begins closed, so the
 * tests wait 20 frames before the first tap that should count.
 */
#include "Service/ButtonService.h"
#include "Support/WidgetTest.h"
#include "UI/Buttons/ButtonOnClick.h"

using namespace Zd;

namespace {

struct ButtonTest : Testing::WidgetTest {
    ButtonTest() {
        ButtonService::StartUp();
        Show(
            "<Row><Image name='a' size='100' with='ButtonOnClick'/>"
            "<Image name='slow' size='100' with='ButtonOnClick' interval='1000'/>"
            "<Image name='held' size='100' with='ButtonOnClick' isPressing='true'/></Row>");
    }

    // The reference follows the count as clicks come in, so it is taken before the tapping starts.
    const int& Clicks(std::string_view name) { return Count(Get<ButtonOnClick>(name)->onClick); }

    void TapAfter(int frames, std::string_view name) const {
        Step(frames);
        Tap(name);
    }
};

TEST_F(ButtonTest, AClickClosesTheGuardForAllAndARefusedTapStillStartsItsThrottle) {
    const int& a = Clicks("a");
    const int& slow = Clicks("slow");
    Tap("a");
    EXPECT_EQ(a, 0) << "The guard begins closed.";

    TapAfter(20, "slow");
    // The interval of slow still holds the guard shut after 50 frames; 10 more open it. Then a is
    // held back by its own throttle until another 10 have passed.
    TapAfter(50, "a");
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(a, 0);

    Step(10);
    ASSERT_TRUE(Manager::Button::IsClick());
    Tap("a");
    EXPECT_EQ(a, 0);
    TapAfter(10, "a");
    EXPECT_EQ(a, 1);
}

TEST_F(ButtonTest, ButtonsWorkInAPausedGame) {
    const int& a = Clicks("a");
    Time::SetScale(0);
    // The second click needs guard and throttle to run out while the time scale is 0.
    for (int i = 0; i < 2; ++i) TapAfter(20, "a");
    EXPECT_EQ(a, 2);
}

TEST_F(ButtonTest, AHoldRepeatsAndItsReleaseIsNoFurtherClick) {
    const int& held = Clicks("held");
    TapAfter(20, "held");
    EXPECT_EQ(held, 1);
    Step(20);
    // A drag of no distance is a hold: it adds two clicks, and letting go adds none.
    Drag("held", {0, 0}, 1, 22);
    Step(30);
    EXPECT_EQ(held, 3);
}

}  // namespace
