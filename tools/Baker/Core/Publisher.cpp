/*
 * Gathers products by package, then turns each bundle into one zip and each other product into a
 * file, with an index for the built-in package. Add calls must come before Publish, which writes
 * these outputs in parallel, then a manifest of the bundles, and last removes stale files. An
 * output carries a recipe, a digest of what goes into it; if that and the file's size match the
 * last bake, its content is not made again.
 */
#include "Baker/Core/Publisher.h"

#include <nlohmann/json.hpp>

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Files.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Core/Zip.h"

namespace Baker {

namespace fs = std::filesystem;
using nlohmann::json;

// Keeps only a reference to the cache, which must outlive the publisher.
Publisher::Publisher(fs::path folder, const Cache& cache, Files previous)
    : folder_(std::move(folder)), cache_(cache), previous_(std::move(previous)) {
    packages_.try_emplace(Package::BuiltIn().path);  // It has an index even when it is empty.
}

void Publisher::Add(const std::string& source, const StoredProduct& product) {
    // try_emplace leaves an existing entry alone, so on a clash `entry` still names the first
    // source.
    const auto [entry, isNew] = packages_[product.package.path].try_emplace(product.path, Entry{source, product});
    if (isNew) return;
    const fs::path file = fs::path(product.package.path) / product.path;
    throw BakeError(source, file.string() + " is also made by " + entry->second.source);
}

Publisher::Files Publisher::Publish() {
    Write(PlanOutputs());
    // The manifest takes digests and sizes from written_, so the bundles must be finished. The
    // sweep comes last, or it would delete the manifest as a file that nothing wrote.
    Write({Manifest()});
    RemoveStaleFiles();
    return written_;
}

std::string Publisher::Recipe(const Contents& contents) {
    std::string recipe;
    // Contents is a sorted map, so the order in which products were added does not change the
    // recipe.
    for (const auto& [path, entry] : contents) recipe += path + entry.product.digest + entry.product.index;
    return Sha256(recipe);
}

std::string Publisher::Index(const Contents& contents) {
    json index{{"sprites", json::object()}, {"sounds", json::object()}};
    for (const auto& [path, entry] : contents) {
        // Merging goes into nested objects, so fragments for "a" and "b" both end up under
        // "sprites" instead of the later one replacing the earlier.
        if (!entry.product.index.empty()) index.merge_patch(json::parse(entry.product.index));
    }
    return index.dump();
}

std::vector<Publisher::Output> Publisher::PlanOutputs() const {
    std::vector<Output> outputs;
    for (const auto& [package, contents] : packages_) {
        if (Package{package}.IsBundle()) {
            // The make functions refer to contents inside packages_, which must not change until
            // Write returns.
            outputs.push_back({package, Recipe(contents), [&] { return Pack(contents); }});
            continue;
        }
        for (const auto& [path, entry] : contents) {
            outputs.push_back(
                {fs::path(package) / path, entry.product.digest, [&] { return cache_.Fetch(entry.product); }});
        }
        if (package == Package::BuiltIn().path) {
            outputs.push_back({package + "/index.json", Recipe(contents), [&] { return Index(contents); }});
        }
    }
    return outputs;
}

std::string Publisher::Pack(const Contents& contents) const {
    ZipEntries entries{{"index.json", Index(contents)}};
    for (const auto& [path, entry] : contents) entries[path] = cache_.Fetch(entry.product);
    return Zip(entries);
}

Publisher::Output Publisher::Manifest() const {
    json bundles = json::object();
    for (const auto& [path, file] : written_) {
        if (!Package{path}.IsBundle()) continue;
        bundles[fs::path(path).filename()] = {
            {"sha256", file.digest}, {"size", file.size}, {"dependencies", json::array()}};
    }
    const std::string manifest = json{{"bundles", bundles}}.dump();
    // Bundle names are lower-cased, so none can take this path. The text is captured by value,
    // because the function is called after this method has returned.
    return {"bundles/Android", Sha256(manifest), [manifest] { return Zip({{"manifest.json", manifest}}); }};
}

void Publisher::Write(const std::vector<Output>& outputs) {
    std::vector<WrittenFile> files(outputs.size());
    const auto failures = RunInParallel(outputs.size(), [&](size_t i) { files[i] = WriteIfChanged(outputs[i]); });
    // Reports only the first failure, and leaves this batch out of written_.
    if (!failures.empty()) throw std::runtime_error(failures.front());
    for (size_t i = 0; i < outputs.size(); ++i) written_[outputs[i].path] = files[i];
}

WrittenFile Publisher::WriteIfChanged(const Output& output) const {
    const fs::path path = folder_ / output.path;
    const auto previous = previous_.find(output.path);
    if (previous != previous_.end() && previous->second.recipe == output.recipe) {
        std::error_code missing;
        // For a missing file this overload returns the largest value instead of throwing, so the
        // sizes differ and the file is made again.
        if (fs::file_size(path, missing) == previous->second.size) return previous->second;
    }
    const std::string bytes = output.make();
    WriteFile(path, bytes);
    return {output.recipe, Sha256(bytes), bytes.size()};
}

// Only folders that the baker fills are swept, in case it has been pointed at one that holds other things too.
void Publisher::RemoveStaleFiles() const {
    for (const std::string folder : {"resources", "bundles", "catalogue", "web"}) {
        for (const std::string& file : ListFiles(folder_ / folder)) {
            if (!written_.contains(folder + "/" + file)) fs::remove(folder_ / folder / file);
        }
    }
}

}  // namespace Baker
