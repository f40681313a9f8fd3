/*
 * Opens font files through HarfBuzz and answers which characters they can draw. Each face is
 * loaded the first time that it is asked for and then kept until the program ends. Characters that
 * neither the extra bold nor the fallback face has gather in one set, shared by the whole program,
 * until they are taken.
 */
#include "Engine/Text/Fonts.h"

#include <array>
#include <set>

#include <fmt/format.h>
#include <hb.h>
#include <unicode/uchar.h>

#include "Engine/Assets/Asset.h"
#include "Runtime/Strings.h"

namespace Engine {

namespace {

using FontHandle = std::unique_ptr<hb_font_t, decltype([](hb_font_t* font) { hb_font_destroy(font); })>;

FontHandle Open(const char* file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file);
    if (!blob) throw MissingAssetError(fmt::format("The font {} is not installed.", file));
    hb_face_t* face = hb_face_create(blob, 0);
    FontHandle font(hb_font_create(face));
    // The font keeps its own reference to the face, and the face one to the blob, so the returned
    // handle is now the sole owner.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

std::set<char32_t> missing;

}  // namespace

const char* Fonts::FileOf(Face face) {
    static constexpr std::array<const char*, faceCount> files{
        "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
        "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"};
    return files[static_cast<std::size_t>(face)];
}

hb_font_t* Fonts::Shaper(Face face) {
    static std::array<FontHandle, faceCount> fonts;
    FontHandle& font = fonts[static_cast<std::size_t>(face)];
    // If Open throws, the slot stays null and the next call tries again.
    if (!font) font = Open(FileOf(face));
    return font.get();
}

bool Fonts::Has(Face face, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(face), character, &glyph) != 0;
}

bool Fonts::IsInvisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_charType(code) == U_CONTROL_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

void Fonts::NoteMissing(std::string_view text) {
    // Pure ASCII text returns here, without opening a font.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) return;
    for (const char32_t character : Runtime::DecodeUtf8(text)) {
        if (Has(Face::ExtraBold, character) || IsInvisible(character) || Has(Face::Fallback, character)) continue;
        missing.insert(character);
    }
}

std::string Fonts::TakeMissing() {
    // The set is sorted and free of duplicates, so each character comes out once, by code point.
    const std::u32string characters(missing.begin(), missing.end());
    missing.clear();
    return Runtime::EncodeUtf8(characters);
}

}  // namespace Engine
