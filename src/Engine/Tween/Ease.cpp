#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Curve = float (*)(float);

// The In form of each family, in the enumeration's order. The other two forms are made by mirroring it.
constexpr Curve families[] = {
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
};

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    if (ease == Ease::Linear) return fraction;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = families[index / 3];
    switch (index % 3) {
        case 0: return in(fraction);
        case 1: return 1 - in(1 - fraction);
        default: return fraction < 0.5F ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
    }
}

}  // namespace Engine
