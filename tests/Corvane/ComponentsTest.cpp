/*
 * Loads small layouts to check how components react to the screen and to the destruction of other
 * objects. The screen is static state that the tests change, so TearDown puts it back for whatever
 * runs next.
 */
#include "Corvane/NamedCache.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Text.h"
#include "Support/WidgetTest.h"

using namespace Engine;
using Corvane::ComponentCache;

namespace {

class CorvaneComponentsTest : public Testing::WidgetTest {
    void TearDown() override {
        Screen::Resize(Screen::referenceSize);
        Screen::SetSafeInsets({}, {});
    }
};

TEST_F(CorvaneComponentsTest, TheSafeAreaIsFollowedExceptOnAVeryTallScreen) {
    Screen::SetSafeInsets({0, 114}, {0, 0});
    // The inset of 114 is 114 / 2280 = 0.05 of the first height. At 2400 the anchor stays at 0,
    // yet the image is 114 high in both cases.
    for (const auto& [height, bottom] : {std::pair(2280, 0.05F), {2400, 0.0F}}) {
        Screen::Resize({1080, height});
        Show(
            "<Object name='safe' with='ApplySafeArea ApplySafeAreaV2'><Object name='safeAreaImage' size='9' "
            "active='false'/></Object>");
        EXPECT_FLOAT_EQ(canvas->Child("safe")->transform.AnchorMin().y, bottom);
        EXPECT_EQ(World::Get("safeAreaImage")->transform.Size(), Vector2(9, 114));
    }
}

TEST_F(CorvaneComponentsTest, ACameraStaysCachedWhenAnOlderOneOfItsNameGoes) {
    const std::string xml = "<Object name='eye' with='Camera AutoCacheTheCamera'/>";
    const auto older = Load(xml), newer = Load(xml);
    older->Destroy();
    // The cache is read only after a frame has passed since Destroy.
    Step();
    EXPECT_EQ(ComponentCache::Get<Camera>("eye"), newer->GetComponent<Camera>());
    EXPECT_THROW(ComponentCache::Get<Text>("eye"), InvalidOperationError);
    newer->Destroy();
    Step();
    EXPECT_THROW(ComponentCache::Get<Camera>("eye"), OutOfRangeError);
}

}  // namespace
