#pragma once

// Feels for what the runner stands on. It sits above the feet, so that no fall passes through a floor between frames.

#include <optional>

#include "Common/Prelude.h"
#include "Engine/Physics/Physics.h"

namespace Zd::Scenes::Main {

class GroundProbe : public Component {
public:
    // Once, while the runner stands on the road.
    void Calibrate();

    // The height of the ground, to a hundredth, if feet at that height touch it.
    std::optional<float> Ground(float feet) const { return Cast(feet, landingDistance_ + 0.01F); }
    // However far below it lies.
    std::optional<float> GroundBelow(float feet) const { return Cast(feet, Physics::unlimited); }

private:
    void Configure(const LayoutNode& node) override { node.Read("boxRayScale", boxRayScale_); }
    std::optional<float> Cast(float feet, float range) const;

    Vector3 boxRayScale_{0.02F, 0.01F, 0.04F};
    Physics::LayerMask solids_ = ~Physics::MaskOf({"IgnoreProjector", "Ignore Raycast"});
    float landingDistance_ = 0;
};

}  // namespace Zd::Scenes::Main
