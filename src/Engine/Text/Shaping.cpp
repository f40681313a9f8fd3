/*
 * Turns UTF-8 text into glyphs with HarfBuzz, and asks ICU where lines may begin. ShapeText picks
 * a face for each character, and neighbours of one face are shaped together and appended to the
 * caller's vector. Each glyph keeps the byte offset of its character, by which spaces and line
 * breaks are found afterwards. The shaping buffer and the line breaker are static and shared, so
 * calls must not overlap.
 */
#include "Engine/Text/Shaping.h"

#include <memory>

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/utf8.h>

#include "Runtime/Errors.h"

namespace Engine {

namespace {

// Gathers the characters of one face and shapes them together.
class Run {
public:
    explicit Run(std::vector<Glyph>& glyphs) : glyphs_(glyphs) {}

    void Add(Face face, char32_t character, std::uint32_t byte) {
        // A buffer is shaped with a single font, so what was gathered for the old face must go out
        // before face_ changes.
        if (face != face_) Flush();
        face_ = face;
        // Clearing the buffer in Flush also resets its content type, so it is set again here.
        hb_buffer_set_content_type(Buffer(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        // The byte offset serves as HarfBuzz's cluster value and comes back from shaping as the
        // glyph's byte.
        hb_buffer_add(Buffer(), character, byte);
    }

    void EndLine(std::uint32_t byte) {
        Flush();
        glyphs_.push_back({.kind = Glyph::Kind::LineEnd, .byte = byte});
    }

private:
    static hb_buffer_t* Buffer() {
        static const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
        return buffer.get();
    }

    void Flush() {
        if (hb_buffer_get_length(Buffer()) == 0) return;
        hb_font_t* font = Fonts::Shaper(face_);
        hb_buffer_set_direction(Buffer(), HB_DIRECTION_LTR);
        hb_buffer_set_language(Buffer(), hb_language_from_string("ja", -1));
        // Fills in only what is still unset, here the script.
        hb_buffer_guess_segment_properties(Buffer());
        hb_shape(font, Buffer(), nullptr, 0);

        // A new HarfBuzz font is scaled to its units per em, so this division gives em: an advance
        // of 500 in a face of 1000 units becomes 0.5.
        const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(Buffer(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(Buffer(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            glyphs_.push_back({.face = face_,
                               .index = infos[i].codepoint,
                               .byte = infos[i].cluster,
                               .advance = static_cast<float>(positions[i].x_advance) / em,
                               .offset = Vector2(positions[i].x_offset, positions[i].y_offset) / em});
        }
        hb_buffer_clear_contents(Buffer());
    }

    std::vector<Glyph>& glyphs_;
    Face face_ = Face::ExtraBold;
};

char32_t NextCharacter(std::string_view text, std::uint32_t& byte) {
    UChar32 character = 0;
    // Moves `byte` past the character. Malformed bytes yield U+FFFD and are passed too, so the
    // caller's loop goes on.
    U8_NEXT_OR_FFFD(text, byte, text.size(), character);
    return static_cast<char32_t>(character);
}

UBreakIterator* LineBreaker() {
    static const std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> breaker(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            return ubrk_open(UBRK_LINE, "ja@lb=strict", nullptr, 0, &status);
        }(),
        ubrk_close);
    return &Runtime::Required(breaker);
}

}  // namespace

void ShapeText(std::string_view text, FontWeight weight, std::vector<Glyph>& glyphs) {
    const Face main = weight == FontWeight::bold ? Face::Bold : Face::ExtraBold;
    glyphs.clear();
    Run run(glyphs);
    std::uint32_t next = 0;
    while (next < text.size()) {
        const std::uint32_t byte = next;
        const char32_t character = NextCharacter(text, next);
        // The newline goes on to the next test, which drops it as a control character, so it
        // leaves a LineEnd but no ink.
        if (character == U'\n') run.EndLine(byte);
        if (Fonts::IsInvisible(character)) continue;
        if (Fonts::Has(main, character)) {
            run.Add(main, character, byte);
        } else {
            run.Add(Face::Fallback, Fonts::Has(Face::Fallback, character) ? character : Fonts::replacement, byte);
        }
    }
    // Also shapes the last run. Its byte is the text's size, and even an empty text gets this one
    // glyph.
    run.EndLine(next);
    for (Glyph& glyph : glyphs) {
        // The kind must be tested first, because the last LineEnd's byte lies just past the text.
        if (glyph.kind == Glyph::Kind::Ink && text[glyph.byte] == ' ') glyph.kind = Glyph::Kind::Space;
    }
}

void FindLineBreaks(std::string_view text, std::vector<Glyph>& glyphs) {
    UErrorCode status = U_ZERO_ERROR;
    UText source = UTEXT_INITIALIZER;
    // Over a UTF-8 UText the iterator counts in bytes, so a glyph's byte can be asked about
    // directly.
    utext_openUTF8(&source, text.data(), static_cast<std::int64_t>(text.size()), &status);
    ubrk_setUText(LineBreaker(), &source, &status);
    for (Glyph& glyph : glyphs) glyph.mayBeginLine = ubrk_isBoundary(LineBreaker(), static_cast<int>(glyph.byte)) != 0;
    utext_close(&source);
}

}  // namespace Engine
