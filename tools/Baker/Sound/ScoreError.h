#pragma once

// A mistake in a score.

#include <stdexcept>

namespace Baker::Sound {

struct ScoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Baker::Sound
