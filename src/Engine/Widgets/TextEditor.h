#pragma once

// One line of text with a caret, and the rules for what may be typed into it.

#include <functional>

#include "Engine/Input/InputQueue.h"
#include "Runtime/Enum.h"

namespace Engine {

NAMED_ENUM(ContentType, Standard, Digits, Integer, Decimal);

class TextEditor {
public:
    // Gives the character to enter at that index of the text, or 0 to refuse it.
    using Filter = std::function<char32_t(const std::string& text, int index, char32_t character)>;

    std::string Text() const;
    std::string BeforeCaret() const;
    std::string AfterCaret() const;

    // Takes the text as it is, with the caret at its end.
    void Reset(std::string_view text);
    void Insert(std::string_view typed);
    void Press(EditKey key);
    void PutCaret(std::size_t byte);

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0 for none
    Filter filter;

private:
    char32_t Accept(char32_t character) const;
    bool FitsNumber(char32_t character) const;

    std::u32string text_;
    std::size_t caret_ = 0;
};

}  // namespace Engine
