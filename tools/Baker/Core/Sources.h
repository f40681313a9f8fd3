// The folder of asset sources. Paths are relative to it, such as "art/ui/widgets.svg".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Baker {

class Sources {
public:
    explicit Sources(std::filesystem::path root) : root_(std::move(root)) {}

    // The files at any depth under `folder` whose names end in `suffix`, sorted. Hidden files are left out.
    std::vector<std::string> List(const std::string& folder, std::string_view suffix = "") const;
    bool Has(const std::string& path) const;
    std::string Read(const std::string& path) const;

private:
    std::filesystem::path root_;
};

}  // namespace Baker
