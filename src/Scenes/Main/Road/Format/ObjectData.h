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
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Property(std::string_view key, T value, T /*defaultValue*/ = {}) {
        using Written = std::conditional_t<std::is_floating_point_v<T>, T, int>;
        json_ += fmt::format("{}\"{}\":{}", json_.empty() ? "" : ",", key, static_cast<Written>(value));
    }

    // The members so far, without braces.
    const std::string& json() const { return json_; }

private:
    std::string json_;
};

template <class T>
concept ObjectData = requires(T data, JsonWriter writer) { data.PropertyProcess(writer); };

std::string GetJson(ObjectData auto data) {
    JsonWriter writer;
    data.PropertyProcess(writer);
    return "{" + writer.json() + "}";
}

}  // namespace Zd::Scenes::Main
