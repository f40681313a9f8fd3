// Bakes each symbol of the SVG sheets in art/FOLDER/ and bundles/ into a sprite.
#pragma once

#include "Baker/Core/Step.h"

namespace Baker {

Step SheetStep();

}  // namespace Baker
