#pragma once

// The declared names of an enumeration's members, both ways.
//
//     NAMED_ENUM(Lane, Left = 2, Center, Right = 5);
//     NameOf(Lane::Center) == "Center";  ParseEnum<Lane>("Right") == Lane::Right

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Runtime {

// The members of one enumeration, read from the text of its declaration. Values must be decimal numbers.
class EnumNames {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumNames(std::string_view type, std::string_view declaration);

    const std::vector<Member>& Members() const { return members_; }
    std::string NameOf(int value) const;
    std::optional<int> Find(std::string_view name) const;
    int Parse(std::string_view name) const;

private:
    std::string_view type_;
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { NamesOf(E{}); };

// A value that is no member is written as its number.
template <NamedEnum E>
std::string NameOf(E value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

// Throws ArgumentError for a name that is no member.
template <NamedEnum E>
E ParseEnum(std::string_view name) {
    return static_cast<E>(NamesOf(E{}).Parse(name));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in declared order.
template <NamedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (const auto& member : NamesOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
    return members;
}

}  // namespace Runtime

#define RUNTIME_DECLARE_ENUM(Linkage, Type, ...)                         \
    enum class Type { __VA_ARGS__ };                                     \
    [[maybe_unused]] Linkage const ::Runtime::EnumNames& NamesOf(Type) { \
        static const ::Runtime::EnumNames names(#Type, #__VA_ARGS__);    \
        return names;                                                    \
    }                                                                    \
    static_assert(true)

// Declares an `enum class` with names in a namespace; NAMED_MEMBER_ENUM does so inside a class.
#define NAMED_ENUM(Type, ...) RUNTIME_DECLARE_ENUM(inline, Type, __VA_ARGS__)
#define NAMED_MEMBER_ENUM(Type, ...) RUNTIME_DECLARE_ENUM(friend, Type, __VA_ARGS__)
