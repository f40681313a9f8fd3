// The sources that are used as they stand: layouts, text resources, the catalogue and the web pages.
#pragma once

#include "Baker/Core/Step.h"

namespace Baker {

Step CopyStep();

}  // namespace Baker
