/*
 * Splits the text of an enum's declaration into names and values once, then answers lookups in
 * both directions by searching the members in the order declared.
 */
#include "Runtime/Enum.h"

#include <algorithm>

#include <fmt/format.h>

#include "Runtime/Errors.h"

namespace Runtime {

EnumNames::EnumNames(std::string_view type, std::string_view declaration) : type_(type) {
    int next = 0;
    for (std::size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != std::string_view::npos;) {
        const std::string_view member = declaration.substr(start, declaration.find(',', start) - start);
        if (const auto equals = member.find('='); equals != std::string_view::npos) {
            // Later members count on from here: "A, B = 5, C" gives 0, 5 and 6. The value must be
            // a decimal number, as stoi throws on a name.
            next = std::stoi(std::string(member.substr(equals + 1)));
        }
        members_.push_back({member.substr(0, member.find_first_of(" =")), next++});
        start += member.size();
    }
}

// If members share a value, the first declared gives the name. A value without a member comes back
// as its digits.
std::string EnumNames::NameOf(int value) const {
    const auto member = std::ranges::find(members_, value, &Member::value);
    return member != members_.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumNames::Find(std::string_view name) const {
    const auto member = std::ranges::find(members_, name, &Member::name);
    return member != members_.end() ? std::optional(member->value) : std::nullopt;
}

int EnumNames::Parse(std::string_view name) const {
    if (const auto value = Find(name)) return *value;
    throw ArgumentError(fmt::format("\"{}\" is not a member of {}.", name, type_));
}

}  // namespace Runtime
