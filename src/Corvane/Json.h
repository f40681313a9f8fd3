#pragma once

// Writes a tree of values as compact JSON that holds ASCII only.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Conversion::Json {

struct Value;
using List = std::vector<Value>;
// Entries are written in this order.
using Dictionary = std::vector<std::pair<std::string, Value>>;

struct Value : std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string, List, Dictionary> {
    using variant::variant;
};

std::string Encode(const Value& value);

}  // namespace Corvane::Conversion::Json
