// Bakes the flip-books, models and still pictures that each family's outputs.xml asks for, for every character.
#pragma once

#include "Baker/Core/Step.h"

namespace Baker {

Step RigStep();

}  // namespace Baker
