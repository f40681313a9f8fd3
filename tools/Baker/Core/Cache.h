// What earlier bakes made, kept in the baked folder. It knows contents only, never times or absolute paths, so the
// folder stays valid when it is moved or copied.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Baker/Core/Products.h"

namespace Baker {

// A product whose bytes are in the cache, under their digest.
struct StoredProduct {
    Package package;
    std::string path;
    std::string digest;
    std::string index;
};

// A file of the baked folder: a digest of what it was made from, and the digest and size that it came out with.
struct WrittenFile {
    std::string recipe;
    std::string digest;
    size_t size = 0;
};

struct Ledger {
    std::map<std::string, std::vector<StoredProduct>> jobs;  // by the digest of the job's inputs
    std::map<std::string, WrittenFile> files;                // by path
};

class Cache {
public:
    explicit Cache(const std::filesystem::path& bakedFolder) : folder_(bakedFolder / ".cache") {}

    // Leaves out the jobs whose products have gone missing. A damaged ledger counts as an empty one.
    Ledger LoadLedger() const;
    // Also drops the products that the ledger no longer names.
    void SaveLedger(const Ledger& ledger) const;

    StoredProduct Store(const Product& product) const;
    std::string Fetch(const StoredProduct& product) const;

private:
    std::filesystem::path LedgerFile() const { return folder_ / "ledger.json"; }
    std::filesystem::path ProductFolder() const { return folder_ / "products"; }

    std::filesystem::path folder_;
};

}  // namespace Baker
