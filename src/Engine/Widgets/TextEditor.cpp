/*
 * Holds the text as UTF-32, so that the caret counts whole characters and an edit cannot split
 * one; UTF-8 is used only at the public borders. Typed characters pass one by one through Accept,
 * while Reset bypasses those rules. Each change keeps the caret between 0 and the text's length,
 * which the erasing and cutting calls rely on.
 */
#include "Engine/Widgets/TextEditor.h"

#include "Runtime/Strings.h"

namespace Engine {
namespace {

using Runtime::DecodeUtf8;
using Runtime::EncodeUtf8;

// A Japanese input method types digits and signs in their full-width forms.
char32_t ToHalfWidth(char32_t character) {
    // Both ranges run in the same order, so '３' lies 18 places after '！' and becomes '3', 18
    // places after '!'.
    return character >= U'！' && character <= U'～' ? character - U'！' + U'!' : character;
}

}  // namespace

std::string TextEditor::Text() const {
    return EncodeUtf8(text_);
}

std::string TextEditor::BeforeCaret() const {
    return EncodeUtf8(text_.substr(0, caret_));
}

std::string TextEditor::AfterCaret() const {
    return EncodeUtf8(text_.substr(caret_));
}

void TextEditor::Reset(std::string_view text) {
    text_ = DecodeUtf8(text);
    caret_ = text_.size();
}

void TextEditor::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        // At the limit the rest of the input is dropped; a refused character is merely skipped.
        if (characterLimit > 0 && std::ssize(text_) >= characterLimit) return;
        if (const char32_t accepted = Accept(character)) text_.insert(caret_++, 1, accepted);
    }
}

void TextEditor::Press(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        // At the end of the text this erases nothing.
        case EditKey::Delete: text_.erase(caret_, 1); break;
        case EditKey::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case EditKey::Right: caret_ = std::min(caret_ + 1, text_.size()); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text_.size(); break;
        case EditKey::Enter: break;
    }
}

void TextEditor::PutCaret(std::size_t byte) {
    // Counts the characters in the first bytes: in "aあ", byte 1 gives caret 1 and byte 4 gives
    // caret 2.
    caret_ = std::min(DecodeUtf8(Text().substr(0, byte)).size(), text_.size());
}

char32_t TextEditor::Accept(char32_t character) const {
    if (character < U' ' || character == U'\x7F') return 0;
    if (contentType != ContentType::Standard) {
        character = ToHalfWidth(character);
        if (!FitsNumber(character)) return 0;
    }
    // The filter sees the half-width character, and what it returns is entered without another
    // check.
    return filter ? filter(Text(), static_cast<int>(caret_), character) : character;
}

bool TextEditor::FitsNumber(char32_t character) const {
    // Nothing may go in front of a leading minus sign.
    if (caret_ == 0 && text_.starts_with(U'-')) return false;
    if (character == U'-') return caret_ == 0 && contentType != ContentType::Digits;
    if (character == U'.') return contentType == ContentType::Decimal && text_.find(U'.') == std::u32string::npos;
    return character >= U'0' && character <= U'9';
}

}  // namespace Engine
