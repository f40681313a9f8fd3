// The meadow behind the home screen: it can be dragged sideways, and its clouds drift.

#include "Common/Prelude.h"
#include "Engine/Input/PointerHandler.h"
#include "Scenes/Home/Stage/DragAndDropManager.h"

namespace Zd::Scenes::Home {

// On the visible area. A drag looks to that side, so the background moves against the finger.
class HomeBackgroundController : public PointerHandler {
    Bound<Object> target{this, "background"};

    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDragBegin(const PointerEvent& /*event*/) override { offset_ = -target->transform.LocalPosition().x; }

    void OnDrag(const PointerEvent& event) override {
        const float limit = std::max(0.0F, (target->transform.Size().x - GetTransform().Size().x) / 2);
        target->transform.SetLocalPosition({-std::clamp(offset_ + event.Travel().x, -limit, limit), 0, 0});
    }

    float offset_ = 0;
};

// Moves left by `moveSpeed` each frame. Its clouds repeat after `resetPosition`, where it jumps back.
class HomeCloudController : public Component {
    void Configure(const LayoutNode& node) override {
        node.Read("moveSpeed", moveSpeed_);
        node.Read("resetPosition", resetPosition_);
    }

    void Start() override {
        EveryFrame([this] {
            const float x = GetTransform().LocalPosition().x - moveSpeed_;
            GetTransform().SetLocalPosition({x + resetPosition_ <= 0 ? 0 : x, 0, 0});
        });
    }

    float moveSpeed_ = 0.3F;
    float resetPosition_ = 2480;
};

REGISTER_COMPONENT(HomeBackgroundController);
REGISTER_COMPONENT(HomeCloudController);
REGISTER_COMPONENT(DragAndDropManager);

}  // namespace Zd::Scenes::Home
