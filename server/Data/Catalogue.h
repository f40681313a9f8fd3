#pragma once

// The 52 master tables as they stand at one moment, and the server's own settings, from assets/catalogue. A row with
// "repeat_days" is written for its first period and moves on with the clock.

#include <filesystem>
#include <vector>

#include "server/Data/Row.h"
#include "server/Data/Stamp.h"

namespace Server {

// Tells the periods of a row apart, although a repeating row keeps its id. 0 for no row.
inline Number PeriodOf(const Row* row) {
    return row ? row->Int("publish_start") * 1000 + row->Int("id") : 0;
}

class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& folder);

    void MoveTo(Stamp now);

    const Tables& Masters() const { return masters_; }
    const Table& operator[](std::string_view table) const;
    const Row& ById(std::string_view table, Number id) const { return (*this)[table].Get({{"id", id}}); }

    bool IsLive(const Row& row) const;
    Table Live(std::string_view table, const Row& key = {}) const;
    const Row* FirstLive(std::string_view table, const Row& key = {}) const;

    // A key with no live row reads as empty, 0 or false.
    Number Config(const char* key) const;
    bool ConfigFlag(const char* key) const;
    Number Variable(const char* name) const;
    Number RunSetting(const char* property) const;
    std::vector<Number> RunSettingList(const char* property) const;

    // The "server" object, which is never sent.
    const Row& Settings() const { return settings_; }
    Row& Settings() { return settings_; }

    // Changes the written rows that match `key`, until the server ends; says whether there were any.
    bool Amend(std::string_view table, const Row& key, const Row& columns);

private:
    std::string Data(const char* table, const Row& key) const;

    Tables written_;
    Tables masters_;
    Row settings_;
    Stamp now_ = 0;
};

}  // namespace Server
