// Saves a picture as a PNG of at most 256 colours. Flat-coloured art looks the same and takes a third of the room.
#pragma once

#include <string>

#include "Baker/Art/Picture.h"

namespace Baker {

std::string ToPalettePng(const Picture& picture);

}  // namespace Baker
