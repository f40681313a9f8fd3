/*
 * Builds layer masks from names, and turns a probe's transform into an unscaled box for the shared
 * space to cast.
 */
#include "Engine/Physics/Physics.h"

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsSpace.h"

namespace Engine::Physics {

LayerMask MaskOf(std::initializer_list<std::string_view> layers) {
    LayerMask mask = 0;
    for (const std::string_view layer : layers) mask |= LayerMask{1} << LayerOf(layer);
    return mask;
}

std::optional<Hit> BoxCastDown(const Transform& probe, Vector3 halfExtents, float maxDistance, LayerMask layers) {
    Matrix unscaled = probe.LocalToWorld();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis of length zero cannot be normalized, so a probe that is flattened along any axis
        // hits nothing.
        if (unscaled[axis] == Vector4(0)) return std::nullopt;
        unscaled[axis] = glm::normalize(unscaled[axis]);
    }
    return PhysicsSpace::Get().Cast(Box::Of(unscaled, Vector3(0), halfExtents), -unscaled[1], maxDistance, layers);
}

}  // namespace Engine::Physics
