#pragma once

// The run's rounding and its weighted draw.

#include <cmath>
#include <span>

#include "Runtime/Random.h"

namespace Zd::Scenes::Main::Util {

// Rounds down to a step of 1 / digit.
inline float FloorRound(float value, int digit) {
    return std::floor(static_cast<float>(digit) * value) / static_cast<float>(digit);
}

// An index, drawn by weight from all but `ignoreNo`; 0 if none of those has a weight.
int GetRandomNo(std::span<const int> rateArray, int ignoreNo = -1, Runtime::Random& random = Runtime::Random::Game());

}  // namespace Zd::Scenes::Main::Util
