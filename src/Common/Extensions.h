#pragma once

// One-line helpers for texts and lists.

#include "Runtime/Errors.h"
#include "Runtime/Strings.h"

namespace Zd {

// "1,234"
template <class Number>
std::string ToStringComma(const Number& value) {
    return Runtime::Format("{0:#,0}", value);
}

// A quantity or a price beside its picture: "x1,500".
inline std::string CountText(std::int64_t count) {
    return "x" + ToStringComma(count);
}

// With no-break spaces for blanks, so that a line never breaks at one.
inline std::string ReplaceHalfSpace(std::string_view text) {
    return Runtime::Replace(text, " ", "\u00A0");
}

// Removes the first element and returns it; an empty list throws.
template <class List>
auto Dequeue(List& list) {
    auto first = std::move(Runtime::At(list, 0));
    list.erase(list.begin());
    return first;
}

}  // namespace Zd
