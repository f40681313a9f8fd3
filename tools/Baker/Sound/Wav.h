#pragma once

// Samples as the bytes of a 16-bit mono WAV file.

#include <string>

#include "Baker/Sound/Signal.h"

namespace Baker::Sound {

std::string EncodeWav(const Samples& samples);

}  // namespace Baker::Sound
