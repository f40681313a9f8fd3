/*
 * Draws an index in proportion to its weight, by taking the weights in turn from a random number
 * until it falls below zero.
 */
#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

int Util::GetRandomNo(std::span<const int> rateArray, int ignoreNo, Runtime::Random& random) {
    const int count = static_cast<int>(rateArray.size());
    const auto weightOf = [&](int index) { return index == ignoreNo ? 0 : rateArray[index]; };

    int total = 0;
    for (int i = 0; i < count; ++i) total += weightOf(i);
    // With weights {2, 3, 5} and index 1 ignored, the total is 7. A draw of 4 goes to 2, stays at
    // 2, then drops to -3, which gives index 2.
    int rest = random.Range(0, total);
    for (int i = 0; i < count; ++i) {
        rest -= weightOf(i);
        if (rest < 0) return i;
    }
    return 0;
}

}  // namespace Zd::Scenes::Main
