/*
 * Keeps one launch's lines in a file that the constructor removes and each Record opens anew to
 * append to, so a line is written out before Record returns.
 */
#include "Platform/Journal.h"

#include <fstream>

#include "Runtime/Files.h"

namespace Platform {

Journal::Journal(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::filesystem::remove(file_, ignored);
}

void Journal::Record(const std::string& line) const {
    std::ofstream(file_, std::ios::app) << line << '\n';
}

std::string Journal::Read() const {
    return Runtime::TryReadFile(file_).value_or("");
}

}  // namespace Platform
