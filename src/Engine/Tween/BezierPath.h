#pragma once

// A chain of cubic Bézier curves, walked at an even pace.

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class BezierPath {
public:
    // `points` holds, for each curve, its end and then its two control points.
    BezierPath(Vector3 start, const std::vector<Vector3>& points);

    // The point at that fraction of the whole length.
    Vector3 At(float fraction) const;

private:
    struct Sample {
        Vector3 point;
        float distance;
    };

    std::vector<Sample> samples_;
};

}  // namespace Engine
