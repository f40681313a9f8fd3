#pragma once

// The other programs of the build, which the figures start as processes of their own.

#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Files.h"

namespace Bench {

inline std::string Program(const std::string& name) {
    return Runtime::ProgramRoot() / "bin" / name;
}

// The texts as a list for posix_spawn, ended by a null pointer. It points into the texts.
inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs a program with its standard output into a file, and waits for it. True when it started and exited with 0.
bool Run(std::vector<std::string> command, const std::filesystem::path& output, char** environment);

}  // namespace Bench
