#pragma once

// The one shape of the server's data. Catalogue rows, player rows, requests, values and events are all rows of wire
// keys, so nothing is declared twice; a column that is absent reads as the client reads it: 0, false or "".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Server {

using Json = nlohmann::json;
using Number = std::int64_t;

// A request that breaks a rule. It changes nothing, and is answered with this event and message.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& message = "データが更新されました。", std::string event = "force-reload")
        : std::runtime_error(message), event(std::move(event)) {}

    std::string event;
};

void Require(bool rule);
void Require(bool rule, const char* message);

class Row {
public:
    Row() = default;
    Row(std::initializer_list<Json::object_t::value_type> columns) : columns_(columns) {}

    bool Has(std::string_view key) const { return columns_.contains(key); }
    const Json& Value(std::string_view key) const;
    Number Int(std::string_view key, Number absent = 0) const;
    bool Flag(std::string_view key, bool absent = false) const;
    std::string Text(std::string_view key) const;

    // A number from outside, brought into a range whose sums fit the client's 32 bits.
    Number Count(std::string_view key) const;

    void Set(std::string_view key, Json value);
    void Set(const Row& columns);
    void Add(std::string_view key, Number amount) { Set(key, Int(key) + amount); }
    void Raise(std::string_view key, Number value) { Set(key, std::max(Int(key), value)); }
    void Erase(std::string_view key) { columns_.erase(std::string(key)); }

    // Whether this row has every column of `key`, with the same value.
    bool Matches(const Row& key) const;

    const Json::object_t& Columns() const { return columns_; }
    bool operator==(const Row&) const = default;

    friend void to_json(Json& json, const Row& row);
    friend void from_json(const Json& json, Row& row);

private:
    Json::object_t columns_;
};

// Rows in order. A reference to a row stays good until that row is removed.
struct Table : std::list<Row> {
    using list::list;

    Row* Find(const Row& key);
    const Row* Find(const Row& key) const;

    // As Find, but a missing row refuses the request.
    Row& Get(const Row& key);
    const Row& Get(const Row& key) const;

    Table Where(const Row& key) const;
    void Remove(const Row& key);
    Number Sum(std::string_view column) const;
    Number Size() const { return static_cast<Number>(size()); }

    // For histories, which hold their newest row first.
    Row& Prepend(Row row, std::size_t limit);
};

using Tables = std::map<std::string, Table, std::less<>>;

// Throws, naming the file, if it is missing or malformed.
Json ReadJson(const std::filesystem::path& file);

// A value as commands print it: texts bare, everything else as JSON.
std::string ToText(const Json& value);

}  // namespace Server
