#pragma once

// Fills a record's properties (ObjectData.h) from a parsed JSON value, as leniently as SafeValue reads.

#include <nlohmann/json.hpp>

#include "Engine/Assets/Resources.h"
#include "Scenes/Main/Road/Format/ObjectData.h"
#include "Scenes/Main/Road/Format/SafeValue.h"

namespace Zd::Scenes::Main {

class JsonReader {
public:
    explicit JsonReader(const SafeValue::Value& object) : object_(object) {}

    void Property(std::string_view key, int& value, int defaultValue = 0) const {
        value = SafeValue::GetInt(object_, key, defaultValue);
    }

    void Property(std::string_view key, float& value, float defaultValue = 0) const {
        value = SafeValue::GetFloat(object_, key, defaultValue);
    }

    void Property(std::string_view key, bool& value, bool defaultValue = false) const {
        value = SafeValue::GetInt(object_, key, defaultValue ? 1 : 0) > 0;
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Property(std::string_view key, Enum& value) const {
        value = static_cast<Enum>(SafeValue::GetInt(object_, key));
    }

    void Property(std::string_view key, std::string& value, const std::string& defaultValue = "") const {
        value = SafeValue::GetString(object_, key, defaultValue);
    }

    // Lists and maps are empty if the member is missing or of another shape; an untyped one is then null.
    void Property(std::string_view key, SafeValue::Value& value) const {
        value = Member(key).is_structured() ? Member(key) : SafeValue::Value();
    }
    void Property(std::string_view key, std::vector<int>& value) const { value = SafeValue::GetIntList(object_, key); }
    void Property(std::string_view key, std::vector<std::string>& value) const {
        value = SafeValue::GetStringList(object_, key);
    }
    void Property(std::string_view key, std::map<std::string, SafeValue::Value>& value) const {
        value = SafeValue::GetStringObjectDictionary(object_, key, {});
    }
    void Property(std::string_view key, std::map<std::string, int>& value) const {
        value = SafeValue::GetStringIntDictionary(object_, key);
    }
    void Property(std::string_view key, std::map<int, int>& value) const {
        value = SafeValue::GetIntIntDictionary(object_, key);
    }

    void DataProperty(std::string_view key, ObjectData auto& data) const { JsonReader(Member(key)).DataProperty(data); }
    void DataProperty(ObjectData auto& data) const {
        data = {};
        data.PropertyProcess(*this);
    }

    // These are only ever written.
    void InlineProperties(auto /*list*/) const {}
    void NestedProperties(std::string_view /*key*/, auto /*list*/) const {}
    void ListDataProperty(const auto& /*list*/) const {}

private:
    const SafeValue::Value& Member(std::string_view key) const {
        static const SafeValue::Value none;
        const SafeValue::Value* member = SafeValue::GetObject(object_, key);
        return member ? *member : none;
    }

    const SafeValue::Value& object_;
};

// A value that is no object gives every property its default.
template <ObjectData T>
T ReadJsonObject(const SafeValue::Value& object) {
    T data;
    JsonReader(object).DataProperty(data);
    return data;
}

// Each of these gives nothing where there is nothing to read: no object, no such member, an empty text.
template <ObjectData T>
std::optional<T> Create(const SafeValue::Value& object) {
    return object.is_object() ? std::optional(ReadJsonObject<T>(object)) : std::nullopt;
}

template <ObjectData T>
std::optional<T> Create(const SafeValue::Value& object, std::string_view key) {
    const SafeValue::Value* member = SafeValue::GetObject(object, key);
    return member ? std::optional(ReadJsonObject<T>(*member)) : std::nullopt;
}

template <ObjectData T>
std::optional<T> CreateWithJsonString(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ReadJsonObject<T>(SafeValue::Value::parse(text, nullptr, false));
}

template <ObjectData T>
std::optional<T> CreateWithFilePath(const std::string& resource) {
    return CreateWithJsonString<T>(Engine::Resources::GetText(resource));
}

}  // namespace Zd::Scenes::Main
