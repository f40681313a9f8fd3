// Lays the products of all jobs out in the baked folder: the built-in package, the bundles with their manifest, and the
// loose files. It writes only what differs from the last bake, and removes what no job makes any more.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Baker/Core/Cache.h"

namespace Baker {

class Publisher {
public:
    using Files = std::map<std::string, WrittenFile>;

    Publisher(std::filesystem::path folder, const Cache& cache, Files previous);

    // Throws when another source has already made a file of that name.
    void Add(const std::string& source, const StoredProduct& product);
    Files Publish();

private:
    struct Entry {
        std::string source;
        StoredProduct product;
    };
    using Contents = std::map<std::string, Entry>;

    struct Output {
        std::string path;
        std::string recipe;
        std::function<std::string()> make;
    };

    static std::string Recipe(const Contents& contents);
    static std::string Index(const Contents& contents);

    std::vector<Output> PlanOutputs() const;
    std::string Pack(const Contents& contents) const;
    Output Manifest() const;
    void Write(const std::vector<Output>& outputs);
    WrittenFile WriteIfChanged(const Output& output) const;
    void RemoveStaleFiles() const;

    std::filesystem::path folder_;
    const Cache& cache_;
    Files previous_;
    Files written_;
    std::map<std::string, Contents> packages_;
};

}  // namespace Baker
