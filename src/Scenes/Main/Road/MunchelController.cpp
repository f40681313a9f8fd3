/*
 * Holds the angle of one coin and the moment its pull began, and applies them to the transforms. A
 * coin is in the roster that MunchelField walks from OnEnable to OnDisable. MagnetPower has to
 * come before FlyTo, which needs the start time.
 */
#include "Scenes/Main/Road/MunchelController.h"

#include <glm/geometric.hpp>

namespace Zd::Scenes::Main {

namespace {

constexpr float fullTurn = 360;

// Lies one level below the root of the treasure's model, and moves the holder of that.
class TreasureItemController : public MunchelController {
    Transform& Body() const override { return GetObject()->Parent()->Parent()->transform; }
};

}  // namespace

float MunchelController::GetMunchelAngle(float z) {
    constexpr float degreesPerMetre = 5;
    // The pattern repeats every 72 m: at z = 80 the remainder is 8, which gives 40 degrees.
    return std::fmod(z, fullTurn / degreesPerMetre) * degreesPerMetre;
}

void MunchelController::Recycle(CourseMode mode) {
    pulledSince_.reset();
    SetAngle(GetMunchelAngle(GetTransform().Position().z));
    courseMode = mode;
}

void MunchelController::Turn(float degrees) {
    // One subtraction is enough for steps below a full turn: 355 + 10 becomes 5.
    SetAngle(angle_ + degrees < fullTurn ? angle_ + degrees : angle_ + degrees - fullTurn);
}

bool MunchelController::IsMagnetDistance(Vector3 player, float reach) const {
    const Vector3 gap = Body().Position() - player;
    // Comparing squares spares a square root.
    return glm::dot(gap, gap) <= reach * reach;
}

void MunchelController::FlyTo(Vector3 player, float pullSeconds) {
    constexpr Vector3 lead{0, 0, 0.2F};
    const auto elapsed = static_cast<float>(Time::Now() - Required(pulledSince_));
    // The share applies to the gap that is left now, not to the one at the start, so the coin
    // speeds up towards a moving runner.
    Body().SetPosition(Lerp(Body().Position(), player + lead, elapsed / pullSeconds));
}

void MunchelController::OnDisable() {
    inPlay_.Leave();
    pulledSince_.reset();
}

void MunchelController::SetAngle(float degrees) {
    angle_ = degrees;
    Required(turning_).SetLocalRotation({0, degrees, 0});
}

REGISTER_COMPONENT(MunchelController);
REGISTER_COMPONENT(TreasureItemController);
REGISTER_COMPONENT(PointRoadObject);

}  // namespace Zd::Scenes::Main
