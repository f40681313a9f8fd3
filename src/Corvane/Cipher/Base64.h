#pragma once

// Bytes as text, in the standard alphabet with padding.

#include <string>

#include "Runtime/Bytes.h"

namespace Corvane::Conversion {

std::string ToBase64(Runtime::ByteView bytes);
// Throws FormatError.
Runtime::Bytes FromBase64(std::string_view text);

}  // namespace Corvane::Conversion
