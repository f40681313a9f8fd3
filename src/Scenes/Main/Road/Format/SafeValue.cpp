/*
 * Turns JSON values into plain C++ ones in two layers. The As functions convert one value, and
 * give a default or an empty container when its kind does not fit. The Get functions look up a key
 * with GetObject and hand what they find to the matching As function. Readers of lists and of
 * integer maps share two templates that take an As function as a parameter, so elements and keys
 * follow the same rules as single values.
 */
#include "Scenes/Main/Road/Format/SafeValue.h"

#include <nlohmann/json.hpp>

#include "Runtime/Errors.h"
#include "Runtime/Strings.h"

namespace Zd::Scenes::Main::SafeValue {

namespace {

const std::string& TextOf(const Value& value) {
    return value.get_ref<const std::string&>();
}

// The default stands in for a missing key only. An element that cannot be read becomes 0 or an
// empty text and keeps its place, so [3, null, 5] read as integers gives 3, 0, 5. A member that is
// no array gives an empty list.
template <class T, class Convert>
std::vector<T> ListOf(const Value* item, std::vector<T> defaultValue, Convert convert) {
    if (!item) return defaultValue;
    std::vector<T> list;
    for (const Value& element : AsList(*item)) list.push_back(convert(element, T{}));
    return list;
}

template <class Key, class Convert>
std::map<Key, int> IntsByKey(const Value* item, int defaultValue, Convert convertKey) {
    std::map<Key, int> entries;
    if (!item) return entries;
    for (const auto& entry : AsDictionary(*item).items()) {
        // The key goes through the same conversion as a value. With integer keys every unreadable
        // one becomes 0, so "a" and "b" in one dictionary collide, and the second throws.
        const bool isNew = entries.emplace(convertKey(entry.key(), Key{}), AsInt(entry.value(), defaultValue)).second;
        if (!isNew) throw Runtime::ArgumentError("The key \"" + entry.key() + "\" reads like an earlier one.");
    }
    return entries;
}

}  // namespace

std::optional<int> AsNullableInt(const Value& value) {
    // The cast keeps the low 32 bits: 4294967297 becomes 1. A number with a fraction is neither an
    // integer nor a text, so it gives nothing.
    if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
    return value.is_string() ? Runtime::TryParseInt(TextOf(value)) : std::nullopt;
}

int AsInt(const Value& value, int defaultValue) {
    return AsNullableInt(value).value_or(defaultValue);
}

std::int64_t AsLong(const Value& value, std::int64_t defaultValue) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return value.is_string() ? Runtime::TryParseLong(TextOf(value)).value_or(defaultValue) : defaultValue;
}

float AsFloat(const Value& value, float defaultValue) {
    if (value.is_number()) return value.get<float>();
    return value.is_string() ? Runtime::TryParseFloat(TextOf(value)).value_or(defaultValue) : defaultValue;
}

std::string AsString(const Value& value, const std::string& defaultValue) {
    if (value.is_string()) return TextOf(value);
    // This must come before the test below, since is_number also holds for floats.
    if (value.is_number_float()) return Runtime::ToString(value.get<double>());
    return value.is_number() ? value.dump() : defaultValue;
}

const Value& AsList(const Value& value) {
    // Static, because the function returns a reference that has to outlive the call.
    static const Value empty = Value::array();
    return value.is_array() ? value : empty;
}

const Value& AsDictionary(const Value& value) {
    static const Value empty = Value::object();
    return value.is_object() ? value : empty;
}

Value AsObject(const Value& value, const Value& defaultValue) {
    return value.is_null() ? defaultValue : value;
}

const Value* GetObject(const Value& dictionary, std::string_view key) {
    // On a value that is no object, find gives end, so no check of the shape is needed. The
    // pointer leads into the dictionary and lasts only as long as that member does.
    const auto item = dictionary.find(key);
    return item == dictionary.end() ? nullptr : &*item;
}

int GetInt(const Value& dictionary, std::string_view key, int defaultValue) {
    const Value* item = GetObject(dictionary, key);
    return item ? AsInt(*item) : defaultValue;
}

float GetFloat(const Value& dictionary, std::string_view key, float defaultValue) {
    const Value* item = GetObject(dictionary, key);
    return item ? AsFloat(*item) : defaultValue;
}

std::string GetString(const Value& dictionary, std::string_view key, const std::string& defaultValue) {
    const Value* item = GetObject(dictionary, key);
    // Unlike GetInt and GetFloat, this passes the default on, so it also covers a value that is no
    // text or number.
    return item ? AsString(*item, defaultValue) : defaultValue;
}

Value GetList(const Value& dictionary, std::string_view key, const Value& defaultValue) {
    const Value* item = GetObject(dictionary, key);
    // A default used in place of a misshapen member must be a list too, or an empty one replaces
    // it. For a missing key it is returned as it is.
    return item ? AsList(item->is_array() ? *item : defaultValue) : defaultValue;
}

Value GetDictionary(const Value& dictionary, std::string_view key, const Value& defaultValue) {
    const Value* item = GetObject(dictionary, key);
    return item ? AsDictionary(item->is_object() ? *item : defaultValue) : defaultValue;
}

std::vector<int> GetIntList(const Value& dictionary, std::string_view key, std::vector<int> defaultValue) {
    return ListOf(GetObject(dictionary, key), std::move(defaultValue), AsInt);
}

std::vector<std::string> GetStringList(const Value& dictionary, std::string_view key,
                                       std::vector<std::string> defaultValue) {
    return ListOf(GetObject(dictionary, key), std::move(defaultValue), AsString);
}

std::map<std::string, int> GetStringIntDictionary(const Value& dictionary, std::string_view key, int defaultValue) {
    return IntsByKey<std::string>(GetObject(dictionary, key), defaultValue, AsString);
}

std::map<std::string, Value> GetStringObjectDictionary(const Value& dictionary, std::string_view key,
                                                       const Value& defaultValue) {
    auto entries = GetDictionary(dictionary, key, Value::object()).get<std::map<std::string, Value>>();
    // Only null entries take the default: {"a": null, "b": 2} changes "a" and leaves "b".
    for (auto& [name, entry] : entries) entry = AsObject(entry, defaultValue);
    return entries;
}

std::map<int, int> GetIntIntDictionary(const Value& dictionary, std::string_view key, int defaultValue) {
    return IntsByKey<int>(GetObject(dictionary, key), defaultValue, AsInt);
}

}  // namespace Zd::Scenes::Main::SafeValue
