#pragma once

// The outline of a score file. An entry is a heading, `keyword name flag option=value`, and the indented lines below
// it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Sound/Notation.h"

namespace Baker::Sound {

// Reading an option takes it away, so any that is left at the end was misspelt.
class Options {
public:
    explicit Options(std::span<const std::string> words);

    bool Flag(const std::string& name) { return values_.erase(name) > 0; }
    std::string Text(const std::string& name, const std::string& fallback = "");
    float Number(const std::string& name, float fallback);
    float Positive(const std::string& name, float fallback);
    void ExpectAllRead() const;

private:
    std::map<std::string, std::string> values_;
};

struct Entry {
    int line;
    std::string keyword;
    std::string name;
    Options options;
    std::vector<Words> body;
};

std::vector<Entry> ReadEntries(std::string_view text);

}  // namespace Baker::Sound
