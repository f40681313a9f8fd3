/*
 * Checks drawing order, screen scaling, camera projection, text layout and particles through the
 * values the engine reports, without comparing pictures. Most tests load a small piece of XML and
 * read the result from its component. The screen size and the list of missing glyphs are shared by
 * the whole process, so tests that touch them depend on what ran before.
 */
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Text.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class GraphicsTest : public Testing::EngineTest {
protected:
    // Puts back the size that a test may have changed, since later tests expect the reference
    // size.
    ~GraphicsTest() override { Screen::Resize(Screen::referenceSize); }

    static std::vector<std::string> VisibleCanvases() {
        std::vector<std::string> names;
        for (const Canvas* canvas : Canvas::Visible()) names.push_back(canvas->GetObject()->name);
        return names;
    }

    Ref<Text> LoadText(const std::string& attributes, const std::string& text) {
        const auto component = Load("<Text fontSize='20' " + attributes + "/>")->GetComponent<Text>();
        // Setting the text here instead of in the XML lets it hold '<' and line breaks without
        // escaping.
        component->SetText(text);
        return component;
    }
};

TEST_F(GraphicsTest, CanvasesAreOrderedByCameraThenOrderAndHiddenWithTheirCamera) {
    const auto scene = Load(R"(<Scene>
        <Canvas name="overlay" sortOrder="-5"/>
        <Camera name="high" depth="20"/> <Camera name="low" depth="-1" clear="#000000"/>
        <Canvas name="dialog" bind.renderCamera="high"/>
        <Canvas name="menu" bind.renderCamera="low" sortOrder="50"><Canvas name="under" sortOrder="1"/></Canvas>
        <Canvas name="twin" bind.renderCamera="low" sortOrder="50"/>
    </Scene>)");
    // The camera's depth decides first, then sortOrder, then tree order, as with menu and twin.
    // The nested canvas sorts by its own 1 and so precedes its parent. The overlay has no camera
    // and comes last in spite of its -5.
    EXPECT_THAT(VisibleCanvases(), ElementsAre("under", "menu", "twin", "dialog", "overlay"));

    const auto high = scene->Child("high")->GetComponent<Camera>();
    // A camera that clears the screen hides the canvases of the cameras below it; switching it off
    // brings them back and removes its own.
    high->clearColor = Color{};
    EXPECT_THAT(VisibleCanvases(), ElementsAre("dialog", "overlay"));
    high->SetEnabled(false);
    EXPECT_THAT(VisibleCanvases(), ElementsAre("under", "menu", "twin", "overlay"));
}

TEST_F(GraphicsTest, TheCanvasExpandsWithTheWindowAndThenLiesBetweenBars) {
    const auto canvas = Load("<Canvas/>");
    Screen::Resize({375, 800});
    // The width fits at a scale of 0.5, so 800 points of height become 1600 units.
    EXPECT_EQ(canvas->transform.Size(), Vector2(750, 1600));
    Screen::Resize({2000, 667});
    EXPECT_EQ(canvas->transform.Size(), Vector2(1000, 1334));
    // At a scale of 0.5 the 1000 units take 500 of the 2000 points, which leaves a bar of 750 on
    // each side. The window's bottom edge is zero on the screen.
    EXPECT_EQ(Screen::FromWindow({750, 667}), Vector2(0, 0));
}

TEST_F(GraphicsTest, APerspectiveCameraConvertsBothWays) {
    const auto camera = Load("<Camera field='90' position='0 1 -2'/>")->GetComponent<Camera>();
    const Vector2 point = camera->WorldToScreen({1, 3, 2});
    // The point is 4 in front of the camera, where a field of 90 degrees shows 4 units above the
    // centre. One unit is thus 667 / 4 points, and the point lies 1 to the right and 2 up.
    EXPECT_NEAR(point.x, 375 + 667 / 4.0, 0.01);
    EXPECT_NEAR(point.y, 667 + 667 / 2.0, 0.01);
    EXPECT_NEAR(camera->ScreenToWorld(point, 4).y, 3, 1e-4);
}

TEST_F(GraphicsTest, LinesBreakByTheJapaneseRules) {
    // Each text with the start of its second line, in a width of four full characters.
    const std::map<std::string, std::string> cases{
        {"あいうえお", "お"}, {"あいうえ。お", "え。お"}, {"あいうえっと", "えっと"}, {"あいう「え」", "「え」"},
        {"あ\nい", "い"},     {"go running", "running"},  {"あい うえお", "うえお"}};
    for (const auto& [text, rest] : cases) {
        const auto shown = LoadText("size='84 52' wrap='true' align='left top'", text);
        EXPECT_EQ(shown->Shown().LineCount(), 2) << text;
        // The caret at the left edge just below the middle gives the byte where the second line
        // starts. In "あいうえ。お" the え moves down too, because a full stop may not begin a line.
        EXPECT_EQ(text.substr(shown->CaretAt({-42, -10})), rest);
    }
}

TEST_F(GraphicsTest, TextShrinksToFitButNotBelowItsMinimum) {
    const auto text = LoadText("size='60 30' minFontSize='10'", "あいうえ");
    // Four characters in a width of 60 leave 15 for each. The preferred width still uses the full
    // size of 20.
    EXPECT_EQ(text->Shown().FontSize(), 15);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 80);
    text->SetText("あいうえおかきくけこ");
    EXPECT_EQ(text->Shown().FontSize(), 10);
}

TEST_F(GraphicsTest, MarkupIsOptInAndBrokenTagsStayText) {
    const std::string source = "a<color=#FF0000>b</color><color=x>c</color>";
    EXPECT_EQ(LoadText("", source)->PlainText(), source);
    const auto text = LoadText("markup='true'", source);
    // "x" is no colour, so both of its tags stay in the text as plain characters.
    EXPECT_EQ(text->PlainText(), "ab<color=x>c</color>");
    EXPECT_EQ(text->Shown().Glyphs()[1].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(text->Shown().Glyphs()[2].color);
}

TEST_F(GraphicsTest, AMissingGlyphIsNotedUnlessAPlayerTypedIt) {
    LoadText("", "★※【】｜￥→");
    // The emoji and the broken byte each take up a full character of 20.
    EXPECT_FLOAT_EQ(LoadText("typed='true'", "😀\xFF")->PreferredWidth(), 40);
    EXPECT_EQ(Fonts::TakeMissing(), "");
    LoadText("", "あ😀");
    EXPECT_EQ(Fonts::TakeMissing(), "😀");
}

TEST_F(GraphicsTest, ParticlesPlayUntilTheLastHasDied) {
    const auto system = Load("<ParticleSystem sprites='ui/star' width='1' rate='30' loop='true' life='0.5'/>")
                            ->GetComponent<ParticleSystem>();
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    Step(100);
    system->Stop();
    // A particle lives 0.5 seconds, or 30 steps: after 20 some are left, after 32 none.
    Step(20);
    EXPECT_TRUE(system->IsPlaying());
    Step(12);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace Engine
