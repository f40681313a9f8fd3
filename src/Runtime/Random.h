#pragma once

// Seeded random numbers, the same on every machine for one seed.

#include <cstdint>
#include <iterator>
#include <utility>

#include "Runtime/Errors.h"

namespace Runtime {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // What the rules draw from.
    static Random& Game();
    // What only decorates draws from here, so that a change of scenery never changes a run.
    static Random& Scenery();
    // Restarts both. Until then they are seeded by the system.
    static void Seed(std::uint64_t seed);

    // From `min` up to but without `max`; `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 up to but without 1.
    float Value();

    // One element; an empty sequence throws.
    template <class Sequence>
    decltype(auto) Pick(Sequence&& sequence) {
        return At(sequence, Range(0, static_cast<int>(std::size(sequence))));
    }

    template <class Sequence>
    void Shuffle(Sequence& sequence) {
        for (int i = static_cast<int>(std::size(sequence)) - 1; i > 0; --i) {
            std::swap(sequence[i], sequence[Range(0, i + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace Runtime
