// Every kind of source that the game has.
#pragma once

#include "Baker/Core/Step.h"

namespace Baker {

std::vector<Step> AllSteps();

}  // namespace Baker
