/*
 * Reads and searches rows of JSON columns and ordered lists of them. The typed readers go through
 * Value and fall back on a default when a column is absent or of another type. Find, Get, Where
 * and Remove select rows by Matches, and Get turns a miss into a Refusal.
 */
#include "server/Data/Row.h"

#include <algorithm>

#include <fmt/format.h>

#include "Runtime/Files.h"

namespace Server {

void Require(bool rule) {
    if (!rule) throw Refusal();
}

void Require(bool rule, const char* message) {
    if (!rule) throw Refusal(message);
}

// A miss refers to one shared null, so the reference outlives the call; a hit refers into the row
// itself.
const Json& Row::Value(std::string_view key) const {
    static const Json absent;
    const auto found = columns_.find(key);
    return found == columns_.end() ? absent : found->second;
}

Number Row::Int(std::string_view key, Number absent) const {
    const Json& value = Value(key);
    // Fractions and numeric texts count as absent too: 5.0 and "5" both give `absent`.
    return value.is_number_integer() ? value.get<Number>() : absent;
}

bool Row::Flag(std::string_view key, bool absent) const {
    const Json& value = Value(key);
    return value.is_boolean() ? value.get<bool>() : absent;
}

std::string Row::Text(std::string_view key) const {
    const Json& value = Value(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

Number Row::Count(std::string_view key) const {
    return std::clamp<Number>(Int(key), 0, 100'000'000);
}

void Row::Set(std::string_view key, Json value) {
    columns_.insert_or_assign(std::string(key), std::move(value));
}

void Row::Set(const Row& columns) {
    for (const auto& [key, value] : columns.columns_) Set(key, value);
}

// An absent column reads as null, so a null in `key` also matches a row without that column. An
// empty key matches every row.
bool Row::Matches(const Row& key) const {
    return std::ranges::all_of(key.columns_,
                               [this](const auto& column) { return Value(column.first) == column.second; });
}

void to_json(Json& json, const Row& row) {
    json = row.columns_;
}

void from_json(const Json& json, Row& row) {
    row.columns_ = json.get_ref<const Json::object_t&>();
}

const Row* Table::Find(const Row& key) const {
    const auto found = std::ranges::find_if(*this, [&](const Row& row) { return row.Matches(key); });
    return found == end() ? nullptr : &*found;
}

Row* Table::Find(const Row& key) {
    return const_cast<Row*>(std::as_const(*this).Find(key));
}

const Row& Table::Get(const Row& key) const {
    const Row* row = Find(key);
    if (!row) throw Refusal();
    return *row;
}

Row& Table::Get(const Row& key) {
    return const_cast<Row&>(std::as_const(*this).Get(key));
}

Table Table::Where(const Row& key) const {
    Table rows;
    std::ranges::copy_if(*this, std::back_inserter(rows), [&](const Row& row) { return row.Matches(key); });
    return rows;
}

void Table::Remove(const Row& key) {
    remove_if([&](const Row& row) { return row.Matches(key); });
}

Number Table::Sum(std::string_view column) const {
    Number sum = 0;
    for (const Row& row : *this) sum += row.Int(column);
    return sum;
}

// `limit` must be at least 1, or the new row would be dropped as well and front() would have
// nothing to refer to. With 100 rows and a limit of 100, the push makes 101 and the last one goes.
Row& Table::Prepend(Row row, std::size_t limit) {
    push_front(std::move(row));
    while (size() > limit) pop_back();
    return front();
}

Json ReadJson(const std::filesystem::path& file) {
    try {
        return Json::parse(Runtime::ReadFile(file));
    } catch (const Json::exception& error) {
        // The parser knows only the text it was given, so the file's name is added here.
        throw Runtime::FileError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string ToText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace Server
