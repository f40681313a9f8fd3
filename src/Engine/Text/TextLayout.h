#pragma once

// A text as lines of placed glyphs. It is shaped once and can then be arranged for any size and width. Positions count
// from its top left corner, y upward.

#include <limits>
#include <span>

#include "Engine/Text/Markup.h"
#include "Engine/Text/Shaping.h"

namespace Engine {

struct TextFormat {
    float fontSize = 28;
    float wrapWidth = std::numeric_limits<float>::infinity();
    float lineSpacing = 1;
    float alignment = 0;  // of the lines to each other: 0 left, 1 right
};

class TextLayout {
public:
    // In em: a line's height, and its baseline's distance from its top, which centres kana and digits in it.
    static constexpr float lineHeight = 1.3F;
    static constexpr float ascent = 1.02F;
    // By how much a line may be too wide, so that rounding never wraps a text that was given the width it asked for.
    static constexpr float slack = 0.05F;

    TextLayout() = default;
    TextLayout(std::string_view text, FontWeight weight, const TextFormat& format);

    void Shape(std::string_view text, FontWeight weight, std::span<const ColorSpan> colors = {});
    void Arrange(const TextFormat& format);

    Vector2 Size() const { return size_; }
    float FontSize() const { return format_.fontSize; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }

    Rect CaretRect(std::size_t byte) const;
    std::size_t CaretAt(Vector2 point) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    std::size_t EndOfLine(std::size_t begin);
    float PlaceLine(std::size_t begin, std::size_t end);
    float LinePitch() const { return format_.fontSize * lineHeight * format_.lineSpacing; }

    std::string text_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    TextFormat format_;
    Vector2 size_{0};
    bool hasBreaks_ = false;
};

}  // namespace Engine
