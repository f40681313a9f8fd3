// Components that keep the interface clear of a display's notches and bars.

#include "Engine/Engine.h"
#include "Engine/Graphics/Screen.h"

namespace Corvane::UI::SafeArea {
namespace {

using namespace Engine;

// Fits its object to the safe area, except on a very tall screen.
class ApplySafeArea : public Component {
    static constexpr float tallestAspect = 2.166F;

    void Awake() override {
        const Vector2 screen(Screen::Pixels());
        const Rect safe = Screen::SafePixels();
        Transform& transform = GetTransform();
        if (screen.y / screen.x <= tallestAspect) return transform.SetAnchors(safe.min / screen, safe.max / screen);
        transform.SetAnchors(Vector2(0), Vector2(1));
        transform.SetSizeDelta(Vector2(1, tallestAspect) * transform.SizeDelta().x);
    }
};

// Shows "safeAreaImage" as high as the unsafe strip at the bottom, if there is one.
class ApplySafeAreaV2 : public Component {
    void Awake() override {
        const float inset = Screen::SafePixels().min.y;
        if (inset <= 0) return;
        safeAreaImage_->transform.autoSize.y = false;
        safeAreaImage_->transform.SetSizeDelta({safeAreaImage_->transform.SizeDelta().x, inset});
        safeAreaImage_->SetActive(true);
    }

    Bound<Object> safeAreaImage_{this, "safeAreaImage"};
};

REGISTER_COMPONENT(ApplySafeArea);
REGISTER_COMPONENT(ApplySafeAreaV2);

}  // namespace
}  // namespace Corvane::UI::SafeArea
