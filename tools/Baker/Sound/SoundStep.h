#pragma once

// Synthesises the scores in assets/sounds. A built-in clip lies in its channel's folder, such as "SE/se001"; any other
// has a bundle of its own name.

#include "Baker/Core/Step.h"

namespace Baker {

Step SoundStep();

}  // namespace Baker
