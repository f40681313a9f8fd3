#pragma once

// The game's typefaces: M PLUS 2 in two weights, and a rounded face for the signs that it lacks.

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Enum.h"

struct hb_font_t;

namespace Engine {

NAMED_ENUM(FontWeight, extraBold, bold);

enum class Face : std::uint8_t { ExtraBold, Bold, Fallback };

class Fonts {
public:
    static constexpr std::size_t faceCount = 3;
    // Stands in for a character that no face has.
    static constexpr char32_t replacement = U'□';

    static const char* FileOf(Face face);
    // Opened on first use; throws MissingAssetError if the font is not installed.
    static hb_font_t* Shaper(Face face);

    static bool Has(Face face, char32_t character);
    // Control characters, joiners and variation selectors, which need no glyph.
    static bool IsInvisible(char32_t character);

    // Remembers those characters of a text that no face has, until they are taken. Tests fail on them.
    static void NoteMissing(std::string_view text);
    static std::string TakeMissing();
};

}  // namespace Engine
