/*
 * Tests turned boxes with the separating axis theorem: two convex bodies are apart exactly when
 * their shadows on some axis are. AnyAxis offers the axes, Overlaps and DistanceTo judge them one
 * by one, and Reach gives half the length of a box's shadow.
 */
#include "Engine/Physics/Box.h"

#include <limits>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Tries each axis that can separate two boxes, the cheapest first, until `separates` accepts one.
template <class Test>
bool AnyAxis(const Box& a, const Box& b, Test separates) {
    if (separates({1, 0, 0}) || separates({0, 1, 0}) || separates({0, 0, 1})) return true;
    const auto across = [&](Vector3 first, Vector3 second) {
        const Vector3 axis = glm::cross(first, second);
        // Nearly parallel edges have a cross product too short to normalise reliably. The limit
        // scales with both edges, so it depends on their angle alone, and an edge of zero length
        // is skipped too.
        const float parallel = 1e-8F * glm::dot(first, first) * glm::dot(second, second);
        return glm::dot(axis, axis) > parallel && separates(glm::normalize(axis));
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t next = (i + 1) % 3;
        // Two edges of the same box give the normal of one of its faces.
        if (across(a.halfEdges[i], a.halfEdges[next]) || across(b.halfEdges[i], b.halfEdges[next])) return true;
        for (const Vector3& edge : b.halfEdges) {
            if (across(a.halfEdges[i], edge)) return true;
        }
    }
    return false;
}

}  // namespace

Box Box::Of(const Matrix& localToWorld, Vector3 localCenter, Vector3 halfExtents) {
    Box box{localToWorld * Vector4(localCenter, 1)};
    for (int axis = 0; axis < 3; ++axis) box.halfEdges[axis] = Vector3(localToWorld[axis]) * halfExtents[axis];
    return box;
}

float Box::Reach(Vector3 axis) const {
    float reach = 0;
    for (const Vector3& edge : halfEdges) reach += std::abs(glm::dot(edge, axis));
    return reach;
}

bool Box::Overlaps(const Box& other) const {
    return !AnyAxis(*this, other, [&](Vector3 axis) {
        return std::abs(glm::dot(other.center - center, axis)) >= Reach(axis) + other.Reach(axis);
    });
}

// Along each axis the two overlap for one stretch of the way; they meet where all those stretches have begun.
std::optional<float> Box::DistanceTo(const Box& other, Vector3 direction) const {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const bool missed = AnyAxis(*this, other, [&](Vector3 axis) {
        const float gap = glm::dot(other.center - center, axis);
        const float reach = Reach(axis) + other.Reach(axis);
        const float speed = glm::dot(direction, axis);
        // Without movement along this axis the gap stays as it is, so the axis either separates
        // the boxes for good or sets no limit.
        if (std::abs(speed) < 1e-6F) return std::abs(gap) >= reach;
        // Gap 10, reach 2 and speed 1 give the stretch from 8 to 12; speed -1 gives -12 to -8,
        // which lies behind.
        enter = std::max(enter, gap / speed - reach / std::abs(speed));
        leave = std::min(leave, gap / speed + reach / std::abs(speed));
        return enter > leave;
    });
    return missed || enter < 0 ? std::nullopt : std::optional(enter);
}

}  // namespace Engine
