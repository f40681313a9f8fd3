/*
 * Turns the distance of a box cast downwards into a ground height. Calibrate has to run first,
 * since heights are measured against the distance it stores.
 */
#include "Scenes/Main/Player/GroundProbe.h"

#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(GroundProbe);

void GroundProbe::Calibrate() {
    const auto hit = Physics::BoxCastDown(GetTransform(), boxRayScale_, Physics::unlimited, solids_);
    landingDistance_ = hit ? hit->distance : 0;
}

std::optional<float> GroundProbe::Cast(float feet, float range) const {
    // Without it, a floor at 0.8 would read as 0.79 and 0.8 by turns.
    constexpr float slack = 0.001F;
    const auto hit = Physics::BoxCastDown(GetTransform(), boxRayScale_, range, solids_);
    if (!hit) return std::nullopt;
    // With a landing distance of 1, a hit at 0.7 and feet at 0.5, the ground is at 0.8.
    return Util::FloorRound(landingDistance_ - hit->distance + feet + slack, 100);
}

}  // namespace Zd::Scenes::Main
