#pragma once

// The words of one line, taken from left to right. Double quotes hold a text together; in them \" and \n may be used.

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "Runtime/Errors.h"

namespace Driver {

// Ends the journey.
struct JourneyError : Runtime::Error {
    using Error::Error;
};

using Variables = std::map<std::string, std::string>;

class Words {
public:
    // Each ${name} is replaced by that variable.
    Words(const std::string& line, const Variables& variables);

    bool IsEmpty() const { return words_.empty(); }
    bool NextIsQuoted() const { return !IsEmpty() && words_.front().quoted; }

    // These throw if the line has no such word left.
    std::string Take();
    int TakeInt();
    float TakeNumber();
    // All that is left, with its quotes.
    std::string TakeVerbatim();

    // Takes these unquoted words if they come next.
    bool TakeIf(std::string_view phrase);
    // Takes "KEY NUMBER" off the end of the line if it is there.
    std::optional<float> TakeTrailing(std::string_view key);

    void RequireEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::deque<Word> words_;
};

}  // namespace Driver
