#pragma once

// Casting a box through the active colliders, as they stand now.

#include <initializer_list>
#include <limits>

#include "Engine/Physics/BoxCollider.h"

namespace Engine::Physics {

using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
inline constexpr float unlimited = std::numeric_limits<float>::infinity();

LayerMask MaskOf(std::initializer_list<std::string_view> layers);

struct Hit {
    Ref<BoxCollider> collider;
    float distance = 0;
};

// Moves a box, placed and turned like `probe` but not scaled by it, in the probe's down direction. It meets triggers
// and solid boxes alike, but none that it overlaps at the start.
std::optional<Hit> BoxCastDown(const Transform& probe, Vector3 halfExtents, float maxDistance = unlimited,
                               LayerMask layers = allLayers);

}  // namespace Engine::Physics
