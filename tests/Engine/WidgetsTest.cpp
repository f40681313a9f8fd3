/*
 * Operates widgets the way a user does. Each test shows a piece of markup, sends taps, drags,
 * wheel turns or keys, and then checks the widget's value, its events and where its parts lie on
 * screen. Count() gives a reference to a running number of events, so it is set up before the
 * input and read after it. Window coordinates grow upwards.
 */
#include "Engine/Graphics/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Support/WidgetTest.h"

using namespace Engine;

namespace {

using WidgetsTest = Testing::WidgetTest;

// 3000 of content in a view of 400, with the button filling the content, so a drag in the view
// also begins on the button.
constexpr auto scrollingButton = R"(
    <Object name='view' with='ScrollView' size='400'>
      <Object name='b' with='Button' size='fill 3000'/>
    </Object>)";

// The given attributes go into the InputField's own tag; the three children are the parts the
// tests look up by name.
std::string Field(const std::string& attributes) {
    return "<Object name='field' with='InputField' size='200 80' " + attributes + R"(>
              <Object name='inputText' with='Text'/><Object name='caret' size='2 40'/><Object name='placeholder'/>
            </Object>)";
}

TEST_F(WidgetsTest, ADragScrollsInPlaceOfAClickAndSpringsBackFromTheEnd) {
    Show(scrollingButton);
    const auto view = Get<ScrollView>("view");
    const int& clicks = Count(Get<Button>("b")->onClick);
    // Pulls the list beyond its start, which shows as a negative offset until it springs back.
    Drag("view", {0, -150});
    EXPECT_LT(view->Offset(), -10);
    Step(60);
    EXPECT_EQ(view->Offset(), 0);

    Drag("view", {0, 150});
    // The content's top now lies 150 above the view's top, so the list followed the pointer one to
    // one.
    EXPECT_NEAR(RectOf("b").max.y - RectOf("view").max.y, 150, 1);
    InputQueue::Wheel(-100);
    Step(60);
    EXPECT_NEAR(view->NormalizedPosition(), 1, 0.001);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AThrownListCoastsEvenWhilePausedUntilATapStopsIt) {
    Show(scrollingButton);
    const auto view = Get<ScrollView>("view");
    const int& clicks = Count(Get<Button>("b")->onClick);
    Time::SetScale(0);
    Drag("view", {0, 150}, 5, 0);
    Step(10);
    Time::SetScale(1);
    // The tap that stops the coasting list does not count as a click; only the second tap, on a
    // list at rest, does. An offset above 300 after a drag of 150 shows that it went on moving
    // while time stood still.
    Tap("view");
    const float stopped = view->Offset();
    EXPECT_GT(stopped, 300);
    Tap("view");
    EXPECT_EQ(view->Offset(), stopped);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, OneToggleOfAGroupStaysOn) {
    Show(R"(<Object with='Row ToggleGroup'>
              <Object name='a' with='Toggle' size='80' isOn='true'><Object name='checkmark'/></Object>
              <Object name='b' with='Toggle' size='80'/>
            </Object>)");
    Tap("b");
    // Tapping the toggle that is already on must not leave the group without a choice.
    Tap("b");
    EXPECT_TRUE(Get<Toggle>("b")->isOn);
    EXPECT_FALSE(Get<Toggle>("a")->isOn || canvas->Child("a/checkmark")->IsActiveSelf());
}

TEST_F(WidgetsTest, ASliderDeliversWhatThePointerAndCodeSet) {
    Show("<Object name='s' with='Slider' size='400 80' max='10' wholeNumbers='true'><Object name='fill'/></Object>");
    std::vector<float> values;
    // Subscribing delivers the current value at once, which is the leading 0 in the expected list.
    kept.Add(Get<Slider>("s")->value.Subscribe([&](float value) { values.push_back(value); }));
    Tap("s");
    // The pointer ends at 75 of 400, which is 1.875 of 10 and rounds to 2; the fill is then 2 / 10
    // of 400, or 80. The later 99 is cut to the maximum.
    Drag("s", {-125, 0}, 1);
    EXPECT_NEAR(RectOf("fill").Size().x, 80, 0.01);
    Get<Slider>("s")->SetValue(99);
    EXPECT_THAT(values, testing::ElementsAre(0, 5, 2, 10));
}

TEST_F(WidgetsTest, AFieldComposesEditsAndKeepsKeysFromTheGame) {
    Show(Field("characterLimit='12'"));
    const auto field = Get<InputField>("field");
    const int& ends = Count(field->onEndEdit);
    // Returning a zero character drops the typed one.
    field->SetFilter([](const std::string&, int, char32_t typed) { return typed == U'x' ? U'\0' : typed; });
    Tap("field");
    InputQueue::Compose("ぴぼ");
    InputQueue::Key(EditKey::Enter);
    InputQueue::Flick(FlickDirection::Left);
    Step();
    // Text being composed is shown and hides the placeholder, but is not yet part of the field's
    // value. The tap on the field is also kept from the game.
    EXPECT_EQ(Get<Text>("inputText")->GetText(), "ぴぼ");
    EXPECT_EQ(field->text.Get(), "");
    EXPECT_FALSE(Input::IsPointerDown() || canvas->Child("placeholder")->IsActiveSelf());

    InputQueue::Type("ピボ");
    InputQueue::Key(EditKey::Left);
    InputQueue::Key(EditKey::Backspace);
    // Left and Backspace removed the first letter and put the caret before the last. "x" and the
    // line break are dropped, and eleven letters fit before the limit of 12, counting the one
    // behind the caret.
    InputQueue::Type("x\nあいうえおかきくけこさしすせそ");
    Step();
    EXPECT_EQ(field->text.Get(), "あいうえおかきくけこさボ");
    // The text is wider than the field, so it has to shift to keep the caret in view.
    EXPECT_NEAR(RectOf("caret").max.x, RectOf("field").max.x, 10);

    InputQueue::Back();
    Step();
    EXPECT_FALSE(Input::IsBackKeyDown() || InputQueue::TextFocus());
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, NumberFieldsTakeOnlyNumbers) {
    for (const auto& [type, expected] : {std::pair("Digits", "1234"), {"Integer", "-1234"}, {"Decimal", "-12.34"}}) {
        Show(Field(std::string("contentType='") + type + "'"));
        Tap("field");
        // The full-width 2 is taken as a plain digit. Integer keeps only the leading minus;
        // Decimal also keeps the first point and drops the second.
        InputQueue::Type("-1 ２a.-3.4");
        Step();
        TapAt({5, 5});
        EXPECT_EQ(Get<InputField>("field")->text.Get(), expected);
        EXPECT_FALSE(InputQueue::TextFocus());
    }
}

TEST_F(WidgetsTest, ADropdownOpensOnScreenAtItsChoice) {
    Show(R"(<Object name='years' with='Dropdown' size='200 80' anchor='bottom'>
              <Object name='caption' with='Text'/>
              <Object name='list' with='ScrollView' size='200 400'>
                <RecycleList><Object with='Button' size='fill 80'><Object name='label' with='Text'/></Object></RecycleList>
              </Object>
            </Object>)");
    const auto years = Get<Dropdown>("years");
    for (int year = 1900; year < 2000; ++year) years->AddOptions({std::to_string(year)});
    years->SetValue(50);
    // Taken before the popup exists, so the same count after closing shows that all its objects
    // are gone.
    const int objects = Object::Count();

    Tap("years");
    Step();
    const Rect list = HitTest::WindowRect(*World::Get("DropdownPopup")->Child("list"));
    EXPECT_GE(list.min.y, 80);
    // The list opens with the current choice, 50, in the middle. Rows are 80 high, so a tap 80
    // lower picks 51.
    TapAt(list.Center() - Vector2(0, 80));
    EXPECT_EQ(years->value, 51);
    EXPECT_EQ(Get<Text>("caption")->GetText(), "1951");

    Tap("years");
    TapAt({5, 1300});
    EXPECT_EQ(Object::Count(), objects);
    // The choice 51 no longer exists and falls back to the last option.
    years->SetOptions({"a", "b"});
    EXPECT_EQ(Get<Text>("caption")->GetText(), "b");
}

}  // namespace
