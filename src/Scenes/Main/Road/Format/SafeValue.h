#pragma once

// Reads values out of parsed JSON without failing: converts where it can, and falls back to the default elsewhere.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zd::Scenes::Main::SafeValue {

using Value = nlohmann::json;

// Whole numbers and texts that spell one. A number beyond 32 bits wraps.
std::optional<int> AsNullableInt(const Value& value);
int AsInt(const Value& value, int defaultValue = 0);
std::int64_t AsLong(const Value& value, std::int64_t defaultValue = 0);
float AsFloat(const Value& value, float defaultValue = 0);
std::string AsString(const Value& value, const std::string& defaultValue = "");
// The value itself if it has that shape, or else an empty one.
const Value& AsList(const Value& value);
const Value& AsDictionary(const Value& value);

// The value, unless it is null.
Value AsObject(const Value& value, const Value& defaultValue);

// Null if the dictionary is none, or lacks the key.
const Value* GetObject(const Value& dictionary, std::string_view key);

// The default is for a missing key: a number that is there but unreadable gives 0.
int GetInt(const Value& dictionary, std::string_view key, int defaultValue = 0);
float GetFloat(const Value& dictionary, std::string_view key, float defaultValue = 0);
std::string GetString(const Value& dictionary, std::string_view key, const std::string& defaultValue = "");
// Here it is also for a member of another shape.
Value GetList(const Value& dictionary, std::string_view key, const Value& defaultValue);
Value GetDictionary(const Value& dictionary, std::string_view key, const Value& defaultValue);

std::vector<int> GetIntList(const Value& dictionary, std::string_view key, std::vector<int> defaultValue = {});
std::vector<std::string> GetStringList(const Value& dictionary, std::string_view key,
                                       std::vector<std::string> defaultValue = {});

// Here the default is for unreadable entries. Two keys that read alike throw ArgumentError.
std::map<std::string, int> GetStringIntDictionary(const Value& dictionary, std::string_view key, int defaultValue = 0);
std::map<std::string, Value> GetStringObjectDictionary(const Value& dictionary, std::string_view key,
                                                       const Value& defaultValue);
std::map<int, int> GetIntIntDictionary(const Value& dictionary, std::string_view key, int defaultValue = 0);

}  // namespace Zd::Scenes::Main::SafeValue
