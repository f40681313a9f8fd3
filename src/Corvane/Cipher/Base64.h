#pragma once

// Bytes as text, in the standard alphabet with padding.

#include <string>

#include "Runtime/Bytes.h"

namespace Corvane::Conversion {

std::string ToBase64(Runtime::ByteView bytes);

}  // namespace Corvane::Conversion
