/*
 * Draws numbers from two process-wide generators whose only state is one 64-bit counter, so equal
 * seeds and equal calls give equal results.
 */
#include "Runtime/Random.h"

#include <random>

namespace Runtime {

Random& Random::Game() {
    static Random source(std::random_device{}());
    return source;
}

Random& Random::Scenery() {
    static Random source(std::random_device{}());
    return source;
}

void Random::Seed(std::uint64_t seed) {
    Game() = Random(seed);
    // The inverted seed gives the scenery a sequence of its own.
    Scenery() = Random(~seed);
}

int Random::Range(int min, int max) {
    const std::int64_t width = static_cast<std::int64_t>(max) - min;
    // Avoids a remainder by zero, and draws nothing.
    if (width == 0) return min;
    // Reversed bounds count downwards: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(min + (width < 0 ? -1 : 1) * static_cast<std::int64_t>(Next() % std::abs(width)));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace Runtime
