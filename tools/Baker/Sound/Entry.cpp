/*
 * Cuts a score into entries and hands out their options. ReadEntries puts the words after a
 * heading's second one into Options, and a line that starts with a space into the body of the
 * entry above it. Readers then take options by name, and ExpectAllRead must come last, as it
 * throws for whatever is left.
 */
#include "Baker/Sound/Entry.h"

#include <algorithm>
#include <sstream>

#include "Baker/Sound/ScoreError.h"

namespace Baker::Sound {

Options::Options(std::span<const std::string> words) {
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        // A word without "=" is kept with an empty value, as a flag. When a name is repeated, the
        // last one counts.
        values_[word.substr(0, equals)] = equals == std::string::npos ? "" : word.substr(equals + 1);
    }
}

std::string Options::Text(const std::string& name, const std::string& fallback) {
    const auto option = values_.extract(name);
    return option ? option.mapped() : fallback;
}

float Options::Number(const std::string& name, float fallback) {
    if (!values_.contains(name)) return fallback;
    std::istringstream text(Text(name));
    float number = 0;
    // The number must use up the whole value, so "12x" throws, and so does an option without a
    // value.
    if (!(text >> number) || !text.eof()) throw ScoreError(name + " must be a number");
    return number;
}

float Options::Positive(const std::string& name, float fallback) {
    const float number = Number(name, fallback);
    // The fallback is tested too, so a fallback of 0 makes the option compulsory.
    if (number <= 0) throw ScoreError(name + " must be above 0");
    return number;
}

void Options::ExpectAllRead() const {
    if (!values_.empty()) throw ScoreError("\"" + values_.begin()->first + "\" is no option");
}

std::vector<Entry> ReadEntries(std::string_view text) {
    std::vector<Entry> entries;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        Words words = Split(line, ' ');
        // Only a "#" standing alone starts a comment; the one in "f#4" does not.
        words.erase(std::ranges::find(words, "#"), words.end());
        if (words.empty()) continue;
        if (line.starts_with(' ') && !entries.empty()) {
            entries.back().body.push_back(std::move(words));
        } else {
            // A heading without a name gets an empty one; subspan(2) needs at least two words.
            words.resize(std::max<std::size_t>(words.size(), 2));
            entries.push_back({number, words[0], words[1], Options(std::span(words).subspan(2)), {}});
        }
    }
    return entries;
}

}  // namespace Baker::Sound
