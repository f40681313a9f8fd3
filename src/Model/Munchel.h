#pragma once

// The four kinds of coin.

#include <string_view>

#include "Runtime/Enum.h"

namespace Zd {

namespace Model {

NAMED_ENUM(MunchelKind, normal, silver, gold, raibow);

// The tag of its trigger box.
constexpr std::string_view TagOf(MunchelKind kind) {
    constexpr std::string_view tags[] = {"NormalMunchal", "SilverMunchal", "GoldMunchal", "RainbowMunchal"};
    return tags[static_cast<int>(kind)];
}

// The one of four things that belongs to the kind.
template <class T>
constexpr T& ByKind(MunchelKind kind, T& normal, T& silver, T& gold, T& rainbow) {
    T* const all[] = {&normal, &silver, &gold, &rainbow};
    return *all[static_cast<int>(kind)];
}

}  // namespace Model

using namespace Model;

}  // namespace Zd
