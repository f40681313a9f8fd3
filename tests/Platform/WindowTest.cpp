/*
 * Loads small scenes into an offscreen window and compares single pixels of the captured frame, so
 * that order, clipping, depth, fog and batching are judged by their results. Other cases watch
 * draw calls, texture bytes and the report on a broken picture. The step clock is tested without a
 * window, on made-up times.
 */
#include "Platform/Window/Window.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Screen.h"
#include "Platform/Window/StepClock.h"
#include "Support/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class WindowTest : public Testing::EngineTest {
protected:
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~WindowTest() override { Screen::Resize(Screen::referenceSize); }

    static Sprite MakeSprite(glm::ivec2 size, std::string file) {
        // The picture never touches the disk: the reader ignores the path it is given and returns
        // the bytes held in memory.
        const AssetFile asset{"made", "made.png", [file](const std::string&) { return file; }};
        return Sprite(std::make_shared<SpriteData>(SpriteData{asset, size, size}));
    }

    // At a point counted from the centre, in canvas units.
    Pixel At(Vector2 point) {
        const glm::ivec2 pixel = Screen::ToWindow(Screen::FromCanvas(point));
        return window.Capture().At(pixel.x, pixel.y);
    }

    Window window{{.pixels = {375, 667}, .offscreen = true}};
};

TEST_F(WindowTest, DrawsInOrderThroughClipsFillsAndGroups) {
    // The second image has neither a sprite nor a colour and must draw nothing, or it would cover
    // the blue.
    Load(R"(<Canvas><Image color="#0000FF" size="fill"/> <Image size="fill"/>
        <Object with="Clip" size="100"><Image color="#FF0000" size="300" angle="30"/></Object>
        <Image color="#00FF00" size="200" at="0 400" fill="radial" fillAmount="0.25"/>
        <CanvasGroup alpha="0.2" size="100" at="0 -400"><Image color="#FF0000" size="fill"/></CanvasGroup>
    </Canvas>)");
    // The red image is 300 wide, but its clip of 100 ends 50 from the centre: 45 is inside, 55
    // outside.
    EXPECT_EQ(At({45, 45}), red);
    EXPECT_EQ(At({55, 0}), blue);
    // A radial fill of 0.25 covers the upper right quarter and leaves the upper left one blue.
    EXPECT_EQ(At({50, 450}), green);
    EXPECT_EQ(At({-50, 450}), blue);
    // A fifth of red over blue: 255 * 0.2 = 51 and 255 * 0.8 = 204.
    EXPECT_EQ(At({0, -400}), Pixel(51, 0, 204, 255));
}

TEST_F(WindowTest, TheWorldHasDepthFogAndASkyBehindIt) {
    Load(R"(<Scene><Camera name="renderCamera" field="90" fog="20 40" fogColor="#00FF00" position="0 1 0"/>
        <Canvas behindWorld="true"><Image color="#0000FF" size="fill"/></Canvas>
        <MeshRenderer color="#FF0000" position="0 1 5"/>
        <MeshRenderer color="#FFFFFF80" extent="2" position="0 1 9"/>
        <MeshRenderer shape="plane" color="#000000" extent="400"/>
    </Scene>)");
    // The white box comes later in the scene but stands behind the red one, so depth must hide it.
    EXPECT_EQ(At({0, 0}), red);
    EXPECT_EQ(At({0, 300}), blue);
    // The camera is 1 above the floor. Low in the picture the floor is nearer than 20 and free of
    // fog; just under the horizon it is farther than 40 and takes the fog colour alone.
    EXPECT_EQ(At({300, -300}), Pixel(0, 0, 0, 255));
    EXPECT_EQ(At({300, -10}), green);
}

TEST_F(WindowTest, BatchingJoinsCellsButKeepsWhatOverlapsInOrder) {
    const auto canvas = Load("<Canvas/>");
    const Sprite alone = MakeSprite({2100, 1}, Picture({2100, 1}, red).EncodePng());
    const Sprite packed = MakeSprite({4, 4}, Picture({4, 4}, green).EncodePng());
    // Each row stacks green, red and green at one point. Drawn strictly in turn, the two textures
    // would alternate in 41 batches. Rows are 60 apart and 30 high, so they never overlap, and
    // equal layers can join across them into 3.
    for (int cell = 0; cell < 20; ++cell) {
        for (const auto& [sprite, width] : {std::pair(packed, 300), {alone, 200}, {packed, 100}}) {
            const auto object = Object::Create("part", canvas);
            object->AddComponent<Image>()->SetSprite(sprite);
            object->transform.SetSize({width, 30});
            object->transform.SetAnchoredPosition({0, 60 * cell - 600});
        }
    }
    // Cell 10 lies at 60 * 10 - 600 = 0. Its top green is 100 wide, so at 80 the red of 200 shows.
    EXPECT_EQ(At({0, 0}), green);
    EXPECT_EQ(At({80, 0}), red);
    EXPECT_EQ(window.DrawCalls(), 3);
}

TEST_F(WindowTest, TextureMemoryIsBoundedAndGoesWithTheSprites) {
    const auto image = Load("<Canvas><Image size='fill'/></Canvas>")->GetComponentInChildren<Image>();
    const std::string file = Picture({1024, 1024}, red).EncodePng();
    std::vector<Sprite> sprites;
    for (int i = 0; i < 20; ++i) {
        image->SetSprite(sprites.emplace_back(MakeSprite({1024, 1024}, file)));
        window.Draw();
    }
    EXPECT_LT(window.TextureBytes(), 85U << 20U);
    // The first sprite may have lost its texture by now and must still be drawn correctly.
    image->SetSprite(sprites.front());
    EXPECT_EQ(At({0, 0}), red);

    image->SetSprite({});
    sprites.clear();
    // Textures need not go at once, but none may remain after 31 frames without their sprites.
    for (int i = 0; i < 31; ++i) window.Draw();
    EXPECT_EQ(window.TextureBytes(), 0U);
}

TEST_F(WindowTest, ABrokenPictureIsReportedOnce) {
    Load("<Canvas><Image size='fill'/></Canvas>")
        ->GetComponentInChildren<Image>()
        ->SetSprite(MakeSprite({4, 4}, "junk"));
    window.Draw();
    window.Draw();
    EXPECT_THAT(failures.Take(), testing::ElementsAre(testing::HasSubstr("\"made\"")));
}

TEST(StepClock, CatchesUpFourStepsAtMost) {
    StepClock clock;
    const auto start = clock.NextStep() + std::chrono::seconds(1);
    // The first call yields one step, however late it comes, and counting begins there.
    EXPECT_EQ(clock.TakeSteps(start), 1);
    EXPECT_EQ(clock.TakeSteps(start + StepClock::step / 2), 0);
    EXPECT_EQ(clock.TakeSteps(start + StepClock::step * 3), 3);
    // 97 steps are due, but only four are taken and the rest are dropped, so one step later just
    // one is due.
    EXPECT_EQ(clock.TakeSteps(start + StepClock::step * 100), 4);
    EXPECT_EQ(clock.TakeSteps(start + StepClock::step * 101), 1);
}

}  // namespace
}  // namespace Platform
