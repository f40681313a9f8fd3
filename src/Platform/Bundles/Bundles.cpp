/*
 * Keeps the manifest and the bundles it lists, and hands each bundle out as a package over its
 * unpacked zip. Load brings in the manifest if it is still absent, then goes through the listed
 * dependencies and the bundle itself, one after the other. Each Fetch is kept as a task in the
 * shared Source, so a later Load awaits the same one instead of starting another. Initialize has
 * to come first: without a Source, Load answers null.
 */
#include "Platform/Bundles/Bundles.h"

#include <array>

#include <openssl/sha.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Platform/Bundles/Zip.h"
#include "Platform/Http/Http.h"
#include "Runtime/Files.h"
#include "Runtime/Provided.h"

namespace Platform {
namespace {

using namespace Runtime;

// Two lowercase hex digits for each byte, so that a byte of 10 gives "0a". The result is compared
// as text, and the manifest has to write its hashes the same way.
std::string Sha256(const std::string& contents) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(contents.data()), contents.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Task<std::optional<std::string>> Download(std::string url) {
    const HttpResponse response = co_await Provided<Http>().Send({.url = std::move(url)});
    if (!response.IsOk()) co_return std::nullopt;
    co_return std::string(AsText(response.body));
}

}  // namespace

Task<> Bundles::Initialize(std::string baseUrl, std::string manifestName) {
    source_ = std::make_shared<Source>(Source{std::move(baseUrl), std::move(manifestName)});
    return FetchManifest(source_);
}

Task<> Bundles::FetchManifest(std::shared_ptr<Source> source) {
    const std::optional<std::string> zip = co_await Download(source->baseUrl + source->manifestName);
    if (!zip) co_return;
    try {
        // A zip without this file makes value() throw, which ends in the same catch as broken
        // JSON.
        const auto json = nlohmann::json::parse(OpenZip(*zip)("manifest.json").value());
        std::map<std::string, Listing> manifest;
        for (const auto& [name, entry] : json.at("bundles").items()) {
            manifest[name] = {entry.at("sha256"), entry.at("dependencies")};
        }
        // Assigned only when every entry has been read, so a manifest that breaks off halfway
        // leaves none and the next Load fetches it again.
        source->manifest = std::move(manifest);
    } catch (const std::exception&) {
        // A damaged manifest is a failed download like any other.
    }
}

Task<Bundles::Bundle> Bundles::Load(std::string name) {
    // This copy keeps the Source alive across the awaits, even if source_ is replaced or reset
    // meanwhile.
    const std::shared_ptr<Source> source = source_;
    if (source && !source->manifest) co_await FetchManifest(source);
    if (!source || !source->manifest) co_return nullptr;

    std::vector<std::string> needed;
    if (source->manifest->contains(name)) needed = source->manifest->at(name).dependencies;
    // The bundle goes last, so that the loop ends with it in `bundle`. If c depends on a and b,
    // the order is a, b, c; the dependencies of a and b themselves are not looked up.
    needed.push_back(name);

    Bundle bundle;
    for (const std::string& each : needed) {
        const auto listing = source->manifest->find(each);
        // The name also becomes a file name in the cache folder, hence the check for a plain
        // segment.
        if (listing == source->manifest->end() || !IsPlainSegment(each)) {
            throw Engine::MissingAssetError(fmt::format("There is no bundle \"{}\".", each));
        }
        if (!source->bundles.contains(each)) {
            source->bundles.emplace(each, Fetch(each, source->baseUrl + each, listing->second.sha256));
        }
        bundle = co_await source->bundles.at(each);
        if (bundle) continue;
        // Forgetting the failed task lets the next Load start a new one. The null bundle becomes
        // the answer.
        source->bundles.erase(each);
        break;
    }
    co_return bundle;
}

Task<Bundles::Bundle> Bundles::Fetch(std::string name, std::string url, std::string sha256) const {
    const std::filesystem::path cached = cacheFolder_ / name;
    std::optional<std::string> zip = TryReadFile(cached);
    // A cached copy counts only while its hash matches the manifest, so a bundle that changes on
    // the server is downloaded anew and saved over the old copy.
    if (!zip || Sha256(*zip) != sha256) {
        zip = co_await Download(std::move(url));
        if (!zip || Sha256(*zip) != sha256) co_return nullptr;
        try {
            SaveFile(cached, *zip);
        } catch (const FileError&) {
            // Without a cache the bundle is simply fetched again next time.
        }
    }
    co_return std::make_shared<Engine::Package>(OpenZip(*zip));
}

void Bundles::UnloadAll() {
    // From here on Load answers null, until the next Initialize.
    source_.reset();
}

void Bundles::ClearCache() const {
    std::error_code ignored;
    std::filesystem::remove_all(cacheFolder_, ignored);
}

}  // namespace Platform
