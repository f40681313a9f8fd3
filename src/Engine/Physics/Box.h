#pragma once

// A box in the world, turned and scaled in any way, and the two tests that physics is made of.

#include <array>
#include <optional>

#include "Engine/Core/Math.h"

namespace Engine {

struct Box {
    static Box Of(const Matrix& localToWorld, Vector3 localCenter, Vector3 halfExtents);

    // How far it reaches from its centre along an axis, in lengths of that axis.
    float Reach(Vector3 axis) const;

    // Boxes that only touch do not overlap.
    bool Overlaps(const Box& other) const;
    // How far it can move in a direction before it meets the other. Empty if it never does, or overlaps it already.
    std::optional<float> DistanceTo(const Box& other, Vector3 direction) const;

    Vector3 center{0};
    std::array<Vector3, 3> halfEdges{};
};

}  // namespace Engine
