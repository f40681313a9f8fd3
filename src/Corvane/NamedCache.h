/*
 * Holds values under string keys in static maps, one map per value type, so a component and a
 * std::any can stand under the same key without meeting. A value is Set first; a typed Get then
 * reads it through At, which throws when the key is absent, and checks its type.
 */
#pragma once

// Components and other values that are found by a name, for the whole process.

#include <any>
#include <map>

#include "Engine/Core/Component.h"

namespace Corvane {

template <class Value>
class NamedCache {
public:
    // A second Set under the same key replaces the first value.
    static void Set(const std::string& key, Value value) { entries_[key] = std::move(value); }
    static bool Contains(const std::string& key) { return entries_.contains(key); }
    static void Remove(const std::string& key) { entries_.erase(key); }
    static void Clear() { entries_.clear(); }

protected:
    static const Value& At(const std::string& key) {
        if (!Contains(key)) throw Runtime::OutOfRangeError("Nothing is cached as \"" + key + "\".");
        return entries_.at(key);
    }

    [[noreturn]] static void ThrowWrongType(const std::string& key) {
        throw Runtime::InvalidOperationError("What is cached as \"" + key + "\" is of another type.");
    }

private:
    static inline std::map<std::string, Value> entries_;
};

struct ComponentCache : NamedCache<Runtime::Ref<Engine::Component>> {
    template <class T>
    static Runtime::Ref<T> Get(const std::string& key) {
        const Runtime::Ref<T> component = At(key).As<T>();
        // A failed cast and a cached null both give an empty result. Looking at the raw entry
        // tells them apart: the null is returned, the wrong type throws.
        if (!component && At(key)) ThrowWrongType(key);
        return component;
    }
};

struct RefCache : NamedCache<std::any> {
    template <class T>
    static T Get(const std::string& key) {
        // The type must match exactly: a value stored as const char* is not found as std::string.
        if (At(key).type() != typeid(T)) ThrowWrongType(key);
        return std::any_cast<T>(At(key));
    }
};

}  // namespace Corvane
