/*
 * Shapes, arranges and paints a text, keeping the results of the first two stages for reuse. A new
 * text discards both, while a new font size or wrapping discards only the arrangement. Shown
 * arranges again when the rectangle has changed and shrinks the font if need be; painting and
 * caret queries go through it. PreferredSize works on the same layout, so it has to discard the
 * arrangement as well.
 */
#include "Engine/Graphics/Text.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Engine/Text/Markup.h"

namespace Engine {

REGISTER_COMPONENT(Text);

namespace {

NAMED_ENUM(Align, left, right, top, bottom, center, middle);

Vector2 ReadAlignment(const LayoutNode& node) {
    Vector2 alignment(0.5F);
    // Each word sets one axis and leaves the other, so `left` alone gives (0, 0.5). `center` and
    // `middle` change nothing, as both axes start at 0.5.
    for (const Align side : node.Get<std::vector<Align>>("align")) {
        if (side == Align::left || side == Align::right) alignment.x = side == Align::left ? 0 : 1;
        if (side == Align::bottom || side == Align::top) alignment.y = side == Align::bottom ? 0 : 1;
    }
    return alignment;
}

}  // namespace

void Text::Configure(const LayoutNode& node) {
    Graphic::Configure(node);
    node.Read("fontSize", fontSize_);
    node.Read("minFontSize", minFontSize_);
    node.Read("weight", weight_);
    node.Read("lineSpacing", lineSpacing_);
    node.Read("wrap", wrap_);
    node.Read("markup", markup_);
    node.Read("typed", typed);
    node.Read("outline", outline);
    node.Read("outlineColor", outlineColor);
    node.Read("shadow", shadow);
    // Stays empty unless a colour is given, so that Paint can fall back to the outline's.
    if (Color given; node.Read("shadowColor", given)) shadowColor = given;
    alignment_ = ReadAlignment(node);
    // Comes after `typed` is read, because SetText looks at it.
    SetText(node.Get<std::string>("text"));
}

void Text::SetText(std::string text) {
    // Setting the same text again costs no shaping and no new layout.
    if (text == text_) return;
    text_ = std::move(text);
    if (!typed) Fonts::NoteMissing(text_);
    shaped_ = false;
    Invalidate();
}

std::string Text::PlainText() const {
    return markup_ ? ParseMarkup(text_).text : text_;
}

void Text::SetFontSize(float size) {
    // The exchange stores the new size and compares the old one, so only a real change causes a
    // new layout.
    if (std::exchange(fontSize_, size) != size) Invalidate();
}

void Text::SetWrap(bool wrap) {
    if (std::exchange(wrap_, wrap) != wrap) Invalidate();
}

void Text::Invalidate() {
    arrangedFor_.reset();
    GetObject()->MarkLayoutDirty();
}

TextLayout& Text::Shaped() const {
    // Marks the text as shaped and tests the old mark in one step. Font size and width play no
    // part in shaping, so changing them does not repeat it.
    if (std::exchange(shaped_, true)) return layout_;
    if (markup_) {
        const MarkedText marked = ParseMarkup(text_);
        layout_.Shape(marked.text, weight_, marked.colors);
    } else {
        layout_.Shape(text_, weight_);
    }
    return layout_;
}

TextFormat Text::Format(float fontSize, float width) const {
    return {fontSize, wrap_ ? width : unlimited, lineSpacing_, alignment_.x};
}

Vector2 Text::PreferredSize(float availableWidth) {
    // The layout is about to be arranged for another width, so Shown must not take it for its own
    // arrangement afterwards.
    arrangedFor_.reset();
    Shaped().Arrange(Format(fontSize_, availableWidth > 0 ? availableWidth : unlimited));
    Vector2 size = layout_.Size();
    // A text that may shrink asks for no more than the available width, since Shown then reduces
    // the font to fit.
    if (minFontSize_ < fontSize_ && availableWidth > 0) size.x = std::min(size.x, availableWidth);
    return size;
}

const TextLayout& Text::Shown() const {
    const Vector2 room = GetTransform().Size();
    // The vertical alignment is left out because it does not affect the arrangement; TopLeft
    // applies it. Other changes reach this point through Invalidate, which empties arrangedFor_.
    const Vector3 wanted(room, alignment_.x);
    if (std::exchange(arrangedFor_, wanted) == wanted) return layout_;

    // The leading of the outer lines may hang over the rectangle.
    const auto fits = [&] {
        const float leading = (TextLayout::lineHeight - 1) * layout_.FontSize();
        return layout_.Size().x <= room.x + TextLayout::slack && layout_.Size().y - leading <= room.y;
    };
    Shaped().Arrange(Format(fontSize_, room.x));
    // Goes down a point at a time and ends exactly on the minimum: from 30 with a minimum of 28.5
    // it tries 30, 29 and 28.5. The text stays at the last size even if that does not fit either.
    // A minimum not below the font size means no shrinking.
    while (layout_.FontSize() > std::max(minFontSize_, 1.0F) && !fits()) {
        layout_.Arrange(Format(std::max(layout_.FontSize() - 1, minFontSize_), room.x));
    }
    return layout_;
}

Vector2 Text::TopLeft() const {
    const Rect rect = GetTransform().LocalRect();
    const Vector2 size = Shown().Size();
    // Alignment shares out the free room, and the text's height is added because the result is its
    // top edge. In a rectangle 100 high, a text 40 high aligned to the top gets 60 + 40 = 100.
    return rect.min + (rect.Size() - size) * alignment_ + Vector2(0, size.y);
}

Rect Text::CaretRect(std::size_t byte) const {
    const Rect caret = Shown().CaretRect(byte);
    return {caret.min + TopLeft(), caret.max + TopLeft()};
}

std::size_t Text::CaretAt(Vector2 point) const {
    // Moves the point into the layout's coordinates, the reverse of what CaretRect does with its
    // result.
    return Shown().CaretAt(point - TopLeft());
}

void Text::Paint(Painter& painter) const {
    if (text_.empty()) return;
    const TextLayout& text = Shown();
    // The outline shrinks with the font: a width of 4 at size 40 becomes 2 when the text is shown
    // at 20.
    const float spread = outline * text.FontSize() / fontSize_;
    // Carries the text's own alpha, so that shadow and outline fade along with it.
    const Color fade = tint.WithAlpha(tint.a * color.a);
    // Shadow, outline and copies come first, since the text itself must lie on top. They ignore
    // markup to stay in one colour.
    if (shadow != Vector2(0)) {
        const Color shade = shadowColor.value_or(outlineColor) * fade;
        painter.DrawText(text, TopLeft() + shadow, {.top = shade, .spread = spread, .usesMarkup = false});
    }
    if (spread > 0)
        painter.DrawText(text, TopLeft(), {.top = outlineColor * fade, .spread = spread, .usesMarkup = false});
    for (const Vector2 offset : outlineCopies)
        painter.DrawText(text, TopLeft() + offset, {.top = outlineColor * fade, .usesMarkup = false});
    // TextPaint only views these colours, so the faded copy has to live until DrawText returns.
    std::vector<Color> corners = cornerColors;
    for (Color& corner : corners) corner = corner * fade;
    painter.DrawText(text, TopLeft(), {.top = TopColor(), .bottom = BottomColor(), .corners = corners});
}

}  // namespace Engine
