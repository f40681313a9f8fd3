/*
 * Breaks shaped glyphs into lines, places them, and translates between bytes and caret positions.
 * Shape must come first; Arrange can then be repeated with other formats, taking each line's end
 * and then placing its glyphs. The caret queries rely on the positions and the format of the last
 * Arrange.
 */
#include "Engine/Text/TextLayout.h"

#include <utility>

namespace Engine {

TextLayout::TextLayout(std::string_view text, FontWeight weight, const TextFormat& format) {
    Shape(text, weight);
    Arrange(format);
}

void TextLayout::Shape(std::string_view text, FontWeight weight, std::span<const ColorSpan> colors) {
    text_ = text;
    // The new glyphs carry no break marks yet, so the next wrap has to find them again.
    hasBreaks_ = false;
    ShapeText(text_, weight, glyphs_);
    for (const ColorSpan& span : colors) {
        for (Glyph& glyph : glyphs_) {
            if (glyph.byte >= span.begin && glyph.byte < span.end) glyph.color = span.color;
        }
    }
}

void TextLayout::Arrange(const TextFormat& format) {
    format_ = format;
    lines_.clear();
    size_.x = 0;
    // EndOfLine returns at least begin + 1, so the loop comes to an end.
    for (std::size_t begin = 0; begin < glyphs_.size(); begin = lines_.back().end) {
        const std::size_t end = EndOfLine(begin);
        lines_.push_back({begin, end, PlaceLine(begin, end)});
        size_.x = std::max(size_.x, lines_.back().width);
    }
    // The spacing widens only the steps between lines: at size 28 and spacing 1.5, three lines
    // take 36.4 + 2 * 54.6 = 145.6.
    size_.y = format.fontSize * lineHeight + LinePitch() * static_cast<float>(LineCount() - 1);
    // Aligning needs a second pass, since the widest line is known only once all are placed.
    for (const Line& line : lines_) {
        const float indent = (size_.x - line.width) * format.alignment;
        for (std::size_t i = line.begin; i < line.end; ++i) glyphs_[i].position.x += indent;
    }
}

// Kana is written with blanks between its phrases, so a blank in the line's second half is the best place to wrap.
// A word that is wider than a whole line is cut where the line is full.
std::size_t TextLayout::EndOfLine(std::size_t begin) {
    float width = 0;
    std::size_t end = begin;
    for (; glyphs_[end].kind != Glyph::Kind::LineEnd; ++end) {
        width += glyphs_[end].advance * format_.fontSize;
        // Spaces may hang over the edge, and a line's first glyph stays however wide it is.
        if (end > begin && glyphs_[end].kind == Glyph::Kind::Ink && width > format_.wrapWidth + slack) break;
    }
    if (glyphs_[end].kind == Glyph::Kind::LineEnd) return end + 1;

    // Breaks are looked up only when a line proves too long, and once per shaping.
    if (!std::exchange(hasBreaks_, true)) FindLineBreaks(text_, glyphs_);
    // With begin 0 and end 10, this tries 10 down to 6.
    for (std::size_t next = end; next > (begin + end) / 2; --next) {
        if (glyphs_[next].mayBeginLine && glyphs_[next - 1].kind == Glyph::Kind::Space) return next;
    }
    for (std::size_t next = end; next > begin; --next) {
        if (glyphs_[next].mayBeginLine) return next;
    }
    return end;
}

// Returns the line's width, in which the spaces before a wrap do not count.
float TextLayout::PlaceLine(std::size_t begin, std::size_t end) {
    // Arrange adds the line after this returns, so LineCount() is the number of lines above it.
    Vector2 pen(0, -ascent * format_.fontSize - LinePitch() * static_cast<float>(LineCount()));
    float width = 0;
    for (Glyph& glyph : std::span(glyphs_).subspan(begin, end - begin)) {
        glyph.position = pen;
        pen.x += glyph.advance * format_.fontSize;
        // A LineEnd is not a Space, so blanks right before it do count.
        if (glyph.kind != Glyph::Kind::Space) width = pen.x;
    }
    return width;
}

Rect TextLayout::CaretRect(std::size_t byte) const {
    if (glyphs_.empty()) return {};
    // The search leaves out the last glyph, so a byte past the text lands on the final LineEnd.
    const auto next = std::find_if(glyphs_.begin(), glyphs_.end() - 1, [&](const Glyph& g) { return g.byte >= byte; });
    const Vector2 top = next->position + Vector2(0, ascent * format_.fontSize);
    return {top - Vector2(0, lineHeight * format_.fontSize), top};
}

std::size_t TextLayout::CaretAt(Vector2 point) const {
    if (lines_.empty()) return 0;
    // With a pitch of 36.4, a y of -50 gives 1, the second line. Points above or below the text
    // take the nearest line.
    const Line& line = lines_[std::clamp(static_cast<int>(-point.y / LinePitch()), 0, LineCount() - 1)];
    const auto isAfter = [&](const Glyph& glyph) {
        return point.x < glyph.position.x + glyph.advance * format_.fontSize / 2;
    };
    // A point right of all the glyphs gets the byte of the line's last one.
    return std::find_if(&glyphs_[line.begin], &glyphs_[line.end - 1], isAfter)->byte;
}

}  // namespace Engine
