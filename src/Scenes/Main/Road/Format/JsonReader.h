#pragma once

// Fills a record's properties (ObjectData.h) from a parsed JSON value, as leniently as SafeValue reads.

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

private:
    const SafeValue::Value& object_;
};

// A value that is no object gives every property its default.
template <ObjectData T>
T ReadJsonObject(const SafeValue::Value& object) {
    T data;
    JsonReader reader(object);
    data.PropertyProcess(reader);
    return data;
}

}  // namespace Zd::Scenes::Main
