#pragma once

// Colour markup: <color=#RRGGBB>...</color>, also with alpha or a basic colour's name. Other tags are plain text.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// The bytes from `begin` up to `end` have this colour. A later span lies over an earlier one.
struct ColorSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
};

struct MarkedText {
    std::string text;
    std::vector<ColorSpan> colors;
};

MarkedText ParseMarkup(std::string_view source);

}  // namespace Engine
