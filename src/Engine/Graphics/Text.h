#pragma once

// A text in its object's rectangle.

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Measurable.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

class Text : public Graphic, public Measurable {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The text as it is read, without its markup.
    std::string PlainText() const;

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    void SetWrap(bool wrap);
    // As fractions of the room that is left: (0, 1) is the top left.
    void SetAlignment(Vector2 alignment) { alignment_ = alignment; }

    // These three measure it at its full font size; the height is that for its present width.
    Vector2 PreferredSize(float availableWidth) override;
    float PreferredWidth() { return PreferredSize(unlimited).x; }
    float PreferredHeight() { return PreferredSize(GetTransform().Size().x).y; }

    // As it is shown: wrapped and shrunk to its rectangle.
    const TextLayout& Shown() const;

    // A caret stands before a byte of the text, or at its end. The rectangle has no width. Both use the object's own
    // coordinates.
    Rect CaretRect(std::size_t byte) const;
    std::size_t CaretAt(Vector2 point) const;

    void Paint(Painter& painter) const override;

    float outline = 0;
    Color outlineColor = Color::Hex(0);
    Vector2 shadow{0};
    // Without one, the shadow has the outline's colour.
    std::optional<Color> shadowColor;
    // Further copies under it, in the outline's colour.
    std::vector<Vector2> outlineCopies;
    // None, or the four corners of each glyph, anticlockwise from the lower left.
    std::vector<Color> cornerColors;
    // A player wrote it, so a character that the fonts lack is no fault of the game's.
    bool typed = false;

protected:
    void Configure(const LayoutNode& node) override;

private:
    void Invalidate();
    TextLayout& Shaped() const;
    TextFormat Format(float fontSize, float width) const;
    Vector2 TopLeft() const;

    std::string text_;
    FontWeight weight_ = FontWeight::extraBold;
    float fontSize_ = 28;
    float minFontSize_ = unlimited;
    float lineSpacing_ = 1;
    Vector2 alignment_{0.5F};
    bool wrap_ = false;
    bool markup_ = false;

    mutable TextLayout layout_;
    mutable bool shaped_ = false;
    // The rectangle's size and the alignment that `layout_` is arranged for.
    mutable std::optional<Vector3> arrangedFor_;
};

}  // namespace Engine
