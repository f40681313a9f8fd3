// What a job makes: files, each for a package, and what that package's index says about them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Baker {

struct Package {
    static Package BuiltIn() { return {"resources"}; }
    // The name is put into lower case.
    static Package Bundle(std::string name);
    // No package at all: the file lies in the baked folder as it is.
    static Package Loose() { return {""}; }

    bool IsBundle() const { return path.starts_with("bundles/"); }

    // Where the package lies in the baked folder.
    std::string path;
};

struct SpriteInfo {
    std::array<double, 2> size;
    std::array<int, 2> pixels;
    std::optional<std::array<double, 4>> border;
    bool repeat = false;
};

struct Product {
    Package package;
    std::string path;
    std::string bytes;
    // A JSON object to merge into the package's index, or nothing.
    std::string index;
};

class Products {
public:
    void AddFile(Package package, std::string path, std::string bytes);
    void AddLayout(Package package, const std::string& name, std::string xml);
    void AddSprite(Package package, const std::string& name, std::string png, const SpriteInfo& info);
    void AddSound(Package package, const std::string& name, std::string wav, double seconds);

    const std::vector<Product>& All() const { return products_; }

private:
    std::vector<Product> products_;
};

}  // namespace Baker
