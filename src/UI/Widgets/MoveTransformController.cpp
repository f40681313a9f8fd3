/*
 * Swings the object about local x = 0. ResetPosition centres it and works out the reach to either
 * side, which Move then tests each frame after its step.
 */
#include "UI/Widgets/MoveTransformController.h"

#include "Engine/Graphics/Screen.h"

namespace Zd::UI {

REGISTER_COMPONENT(MoveTransformController);

void MoveTransformController::Configure(const LayoutNode& node) {
    node.Read("moveSpeed", moveSpeed_);
    node.Read("resetPosition", resetPosition_);
    node.Read("standardWidth", standardWidth_);
    node.Read("standardHeight", standardHeight_);
}

void MoveTransformController::Start() {
    ResetPosition();
    EveryFrame([this] { Move(); });
}

// Depth is kept, but y returns to 0 with x. The reach is worked out only here, so a new screen
// size counts from the next reset.
void MoveTransformController::ResetPosition() {
    GetTransform().SetLocalPosition({0, 0, GetTransform().LocalPosition().z});
    reach_ = TurningDistance() / 2;
    direction_ = -1;
}

// This is the full width of the swing. With the defaults, a screen 1920 high gives 1136 - 750 =
// 386, a reach of 193. At a height of 1000 the percentage is 133, so the distance is |1136 -
// 997.5| = 138.5.
float MoveTransformController::TurningDistance() const {
    const int screenHeight = Screen::Pixels().y;
    if (standardHeight_ <= static_cast<float>(screenHeight)) return resetPosition_ - standardWidth_;
    // The lower limit of 1 avoids a division by zero on a screen under 100 pixels high.
    const int hundreds = std::max(1, screenHeight / 100);
    const float percent = std::trunc(standardHeight_ / static_cast<float>(hundreds));
    return std::abs(resetPosition_ - standardWidth_ * percent / 100);
}

// It turns within a unit of the turning point, or past it if a fast step has missed that.
void MoveTransformController::Move() {
    const Vector3 position = GetTransform().LocalPosition() + Vector3(direction_ * moveSpeed_, 0, 0);
    GetTransform().SetLocalPosition(position);
    // Multiplying by the direction lets one test serve both ends: with a reach of 193 it turns at
    // 192 and at -192.
    if (position.x * direction_ >= reach_ - 1) direction_ = -direction_;
}

}  // namespace Zd::UI
