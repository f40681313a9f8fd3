#pragma once

// Zip files in memory.

#include "Engine/Assets/Asset.h"

namespace Platform {

// Unpacks the whole archive. Throws FormatError if it is damaged or unreasonably large.
Engine::FileReader OpenZip(const std::string& archive);

}  // namespace Platform
