/*
 * Samples cubic curves into straight pieces with a running distance, then looks points up by
 * distance rather than by curve parameter, which keeps the pace even.
 */
#include "Engine/Tween/BezierPath.h"

#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr int samplesPerCurve = 10;

Vector3 OnCurve(Vector3 start, Vector3 first, Vector3 second, Vector3 end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end;
}

}  // namespace

BezierPath::BezierPath(Vector3 start, const std::vector<Vector3>& points) : samples_{{start, 0}} {
    // Each curve starts where the previous one ended, so `start` is updated before `i` moves on.
    // An incomplete last group of points is ignored.
    for (std::size_t i = 0; i + 2 < points.size(); start = points[i], i += 3) {
        for (int sample = 1; sample <= samplesPerCurve; ++sample) {
            const float t = static_cast<float>(sample) / samplesPerCurve;
            const Vector3 point = OnCurve(start, points[i + 1], points[i + 2], points[i], t);
            samples_.push_back({point, samples_.back().distance + glm::distance(samples_.back().point, point)});
        }
    }
}

Vector3 BezierPath::At(float fraction) const {
    const float distance = Clamp01(fraction) * samples_.back().distance;
    const auto next = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    // Reached at fraction 1, or when the path has no length.
    if (next == samples_.end()) return samples_.back().point;
    const Sample& last = *(next - 1);
    // With samples at distances 2 and 6, a distance of 3 lies (3 - 2) / (6 - 2) = 0.25 of the way.
    // The next sample is strictly farther, so the divisor is above zero.
    return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

}  // namespace Engine
