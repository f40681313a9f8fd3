// Zip files in memory. The same entries always give the same bytes, so a bundle's digest changes only with its content.
#pragma once

#include <map>
#include <string>

namespace Baker {

using ZipEntries = std::map<std::string, std::string>;

std::string Zip(const ZipEntries& entries);
ZipEntries Unzip(const std::string& bytes);

}  // namespace Baker
