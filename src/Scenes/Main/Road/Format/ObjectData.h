#pragma once

// Records that list their properties once, for both reading (JsonReader.h) and writing:
//
//     void PropertyProcess(auto& proc) { proc.Property("id", id); }
//
// Writing needs nothing but this header, so the baker shares it with the game.

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Zd::Scenes::Main {

class JsonWriter {
public:
    template <class T>
    void Property(std::string_view key, const T& value, const T& /*defaultValue*/ = {}) {
        Add(Quote(key) + ":" + TextOf(value));
    }

    // Another record: under a key, or with its members among these.
    void DataProperty(std::string_view key, auto& data) {
        NestedProperties(key, [&](JsonWriter& nested) { data.PropertyProcess(nested); });
    }
    void DataProperty(auto& data) { data.PropertyProcess(*this); }

    // These three are only ever written. The records of a list get no key: they are the whole content.
    void InlineProperties(auto list) { list(*this); }
    void NestedProperties(std::string_view key, auto list) {
        JsonWriter nested;
        list(nested);
        Add(Quote(key) + ":" + nested.Object());
    }
    void ListDataProperty(const auto& list) {
        for (auto data : list) {
            JsonWriter element;
            data.PropertyProcess(element);
            Add(element.Object());
        }
    }

    // The members so far, without and with braces.
    const std::string& json() const { return json_; }
    std::string Object() const { return "{" + json_ + "}"; }

private:
    static std::string Quote(std::string_view text) {
        std::string quoted = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted +=
                static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", static_cast<int>(c)) : std::string(1, c);
        }
        return quoted + '"';
    }

    void Add(const std::string& fragment) { json_ += (json_.empty() ? "" : ",") + fragment; }

    template <class T>
    static std::string TextOf(const T& value) {
        JsonWriter parts;
        if constexpr (std::is_floating_point_v<T>) {
            return fmt::to_string(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return fmt::to_string(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Quote(value);
        } else if constexpr (requires { value.dump(); }) {
            return value.dump();
        } else if constexpr (requires { typename T::key_type; }) {
            for (const auto& [key, entry] : value) parts.Property(fmt::to_string(key), entry);
            return parts.Object();
        } else {
            for (const auto& element : value) parts.Add(TextOf(element));
            return "[" + parts.json_ + "]";
        }
    }

    std::string json_;
};

template <class T>
concept ObjectData = requires(T data, JsonWriter writer) { data.PropertyProcess(writer); };

std::string GetJson(ObjectData auto data) {
    JsonWriter writer;
    data.PropertyProcess(writer);
    return writer.Object();
}

}  // namespace Zd::Scenes::Main
