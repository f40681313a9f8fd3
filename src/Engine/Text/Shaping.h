#pragma once

// From characters to glyphs, whatever the font size.

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Text/Fonts.h"

namespace Engine {

struct Glyph {
    enum class Kind : std::uint8_t { Ink, Space, LineEnd };

    Kind kind = Kind::Ink;
    Face face = Face::ExtraBold;
    bool mayBeginLine = false;
    std::uint32_t index = 0;  // in its face
    std::uint32_t byte = 0;   // where its character begins in the text
    float advance = 0;        // in em
    Vector2 offset{0};        // in em
    std::optional<Color> color;
    // Of the pen on the baseline, in units from the text's top left corner. TextLayout sets it.
    Vector2 position{0};
};

// Every paragraph ends with a LineEnd, the last one too.
void ShapeText(std::string_view text, FontWeight weight, std::vector<Glyph>& glyphs);

// Sets `mayBeginLine` by the strict Japanese rules: no small kana or closing mark begins a line.
void FindLineBreaks(std::string_view text, std::vector<Glyph>& glyphs);

}  // namespace Engine
