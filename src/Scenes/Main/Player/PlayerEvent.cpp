/*
 * Compares the pointer in each frame with the point where it went down, and stores a direction
 * once the distance reaches the threshold read in Start.
 */
#include "Scenes/Main/Player/PlayerEvent.h"

#include "Engine/Input/Input.h"
#include "Model/MainServerData.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(PlayerEvent);

namespace {

FlickEvent DirectionOf(Vector2 way) {
    if (std::abs(way.x) > std::abs(way.y)) return way.x < 0 ? FlickEvent::Left : FlickEvent::Right;
    return way.y < 0 ? FlickEvent::Down : FlickEvent::Up;
}

}  // namespace

void PlayerEvent::Start() {
    flickEventDistance_ = MainServerData::instance()->flickEventDistance;
    EveryFrame([this] { Detect(); });
}

void PlayerEvent::Detect() {
    // Measured before the press and release are read, so a touch that ends in this frame can still
    // give its flick. While the touch is short, the None also wipes a flick that was never taken.
    if (touched_) {
        const Vector2 way = Input::PointerPosition() - touchStartPos_;
        touched_ = std::hypot(way.x, way.y) < flickEventDistance_;
        flickEvent_ = touched_ ? FlickEvent::None : DirectionOf(way);
    }
    if (Input::IsPointerDown()) {
        touchStartPos_ = Input::PointerPosition();
        touched_ = true;
    }
    if (Input::IsPointerUp()) touched_ = false;
}

}  // namespace Zd::Scenes::Main
