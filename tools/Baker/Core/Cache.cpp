/*
 * Keeps product bytes in files named by their SHA-256 digest, beside a JSON ledger that says which
 * job made which products. Loading drops jobs whose files are gone, and saving deletes files that
 * no job names, which brings the two into line from both sides. SaveLedger must therefore not run
 * while products are still being stored.
 */
#include "Baker/Core/Cache.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "Baker/Core/Files.h"

namespace Baker {

// A field left out here would not survive a save and load. A ledger that lacks a listed field
// makes get_to throw, and then counts as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Package, path)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredProduct, package, path, digest, index)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WrittenFile, recipe, digest, size)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, jobs, files)

Ledger Cache::LoadLedger() const {
    if (!std::filesystem::exists(LedgerFile())) return {};
    Ledger ledger;
    try {
        nlohmann::json::parse(ReadFile(LedgerFile())).get_to(ledger);
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    // ListFiles sorts its result, which the binary search below needs.
    const std::vector<std::string> present = ListFiles(ProductFolder());
    const auto isMissing = [&](const StoredProduct& stored) {
        return !std::ranges::binary_search(present, stored.digest);
    };
    // One missing product is enough to drop a job, which then runs again as a whole.
    std::erase_if(ledger.jobs, [&](const auto& job) { return std::ranges::any_of(job.second, isMissing); });
    return ledger;
}

void Cache::SaveLedger(const Ledger& ledger) const {
    WriteFile(LedgerFile(), nlohmann::json(ledger).dump());
    std::unordered_set<std::string> named;
    for (const auto& [key, products] : ledger.jobs) {
        for (const StoredProduct& product : products) named.insert(product.digest);
    }
    for (const std::string& digest : ListFiles(ProductFolder())) {
        if (!named.contains(digest)) std::filesystem::remove(ProductFolder() / digest);
    }
}

StoredProduct Cache::Store(const Product& product) const {
    // Equal bytes get the same digest and share one file, whichever jobs made them.
    const std::string digest = Sha256(product.bytes);
    WriteFile(ProductFolder() / digest, product.bytes);
    return {product.package, product.path, digest, product.index};
}

std::string Cache::Fetch(const StoredProduct& product) const {
    return ReadFile(ProductFolder() / product.digest);
}

}  // namespace Baker
