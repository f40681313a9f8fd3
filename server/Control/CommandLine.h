#pragma once

// A command split into its plain words and its key=value options. Double quotes keep blanks together, and a value is
// read as JSON where it can be: 5, true, [1,2]; anything else is a text.

#include "server/Data/Row.h"

namespace Server {

struct CommandLine {
    explicit CommandLine(std::string_view line);

    bool HasWord() const { return !words.empty(); }

    // These take the next plain word, and throw if there is none.
    std::string Word();
    Number Integer();

    std::list<std::string> words;
    Row options;
};

// A word as a value: JSON where it is that, and otherwise a text.
Json ValueOf(const std::string& word);

}  // namespace Server
