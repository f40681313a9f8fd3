#pragma once

// One element of a layout, as a component's Configure reads it. An attribute that nothing reads fails the load, so a
// misspelt setting cannot pass unnoticed.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Runtime/Enum.h"

namespace Engine {

class Package;

struct LayoutError : Runtime::Error {
    using Error::Error;
};

class LayoutNode {
public:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    // Sets `value` if the attribute is there, and tells whether it was. It takes bool, int, float, double, text,
    // vectors ("1 2"; one number serves every axis), Color ("#RRGGBB" or "#RRGGBBAA"), Sprite, named enumerations, and
    // blank-separated lists of these.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Find(name);
        if (!text) return false;
        try {
            Parse(*text, value);
        } catch (const std::exception& error) {
            Fail("\"" + std::string(name) + "\": " + error.what());
        }
        return true;
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        T value{};
        if (!Read(name, value)) Fail("\"" + std::string(name) + "\" is missing.");
        return value;
    }

    // The attribute's text, or null.
    const std::string* Find(std::string_view name) const;

    // The lower-case child elements with that tag.
    std::vector<const LayoutNode*> Data(std::string_view dataTag) const;

    // Throws a LayoutError that names the file and line.
    [[noreturn]] void Fail(const std::string& problem) const;
    void FailIfAnyUnread() const;

    std::string tag;
    std::string place;  // "File.xml:12"
    std::vector<Attribute> attributes;
    std::vector<std::shared_ptr<const LayoutNode>> children;  // the objects under this one
    std::vector<std::shared_ptr<const LayoutNode>> data;
    std::shared_ptr<const Package> package;  // where its sprites are looked for first

private:
    static void Parse(std::string_view text, bool& value);
    static void Parse(std::string_view text, int& value);
    static void Parse(std::string_view text, float& value);
    static void Parse(std::string_view text, double& value);
    static void Parse(std::string_view text, std::string& value) { value = text; }
    static void Parse(std::string_view text, Color& value);
    void Parse(std::string_view text, Sprite& value) const;

    template <Runtime::NamedEnum E>
    static void Parse(std::string_view text, E& value) {
        value = Runtime::ParseEnum<E>(text);
    }

    template <int N>
    static void Parse(std::string_view text, glm::vec<N, float>& value) {
        ParseFloats(text, &value.x, N);
    }

    template <class T>
    void Parse(std::string_view text, std::vector<T>& values) const {
        values.clear();
        for (const std::string_view word : Words(text)) Parse(word, values.emplace_back());
    }

    static void ParseFloats(std::string_view text, float* values, std::size_t count);
    static std::vector<std::string_view> Words(std::string_view text);
};

}  // namespace Engine
