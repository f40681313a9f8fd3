// A fault in a source file, reported under that file's name.
#pragma once

#include <stdexcept>
#include <string>

namespace Baker {

class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& source, const std::string& problem) : runtime_error(source + ": " + problem) {}
};

// Runs `work`, and lays whatever it throws at the door of `source`, unless it already names a file.
template <class Work>
auto Blaming(const std::string& source, Work&& work) {
    try {
        return work();
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        throw BakeError(source, error.what());
    }
}

}  // namespace Baker
