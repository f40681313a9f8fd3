/*
 * Splits a journey line into words and hands them out from the front. The constructor does all the
 * reading and replacing of variables, so the Take methods work on finished words. A caller takes
 * what it understands and then uses RequireEnd to reject the rest.
 */
#include "Driver/Words.h"

#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Runtime;

// Reads on from just behind an opening quote, and passes the closing one.
std::string ReadQuoted(const std::string& line, std::size_t& at) {
    std::string text;
    while (at < line.size()) {
        char character = line[at++];
        if (character == '"') return text;
        // An escaped n becomes a line break and any other escaped character stands for itself, so
        // \" does not end the text.
        if (character == '\\' && at < line.size()) character = line[at++] == 'n' ? '\n' : line[at - 1];
        text += character;
    }
    throw JourneyError("A quote is not closed.");
}

std::string ReadPlain(const std::string& line, std::size_t& at) {
    // exchange returns the old position as the start and moves on to the next blank, or to the
    // line's end if there is none.
    const std::size_t first = std::exchange(at, std::min(line.find(' ', at), line.size()));
    return line.substr(first, at - first);
}

std::string Substitute(std::string text, const Variables& variables) {
    // Variables are replaced in the order of their names, so a value may itself mention a variable
    // that sorts later.
    for (const auto& [name, value] : variables) text = Replace(text, "${" + name + "}", value);
    if (Contains(text, "${")) throw JourneyError("Nothing has been remembered for " + text + ".");
    return text;
}

}  // namespace

Words::Words(const std::string& line, const Variables& variables) {
    // A '#' that begins a word starts a remark and ends the reading; within a word, as in cell#3,
    // it is kept.
    for (std::size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string::npos && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        // Replacing after splitting keeps a value with blanks in one word.
        words_.push_back({Substitute(quoted ? ReadQuoted(line, ++at) : ReadPlain(line, at), variables), quoted});
    }
}

std::string Words::Take() {
    if (IsEmpty()) throw JourneyError("The line ends too early.");
    std::string text = std::move(words_.front().text);
    words_.pop_front();
    return text;
}

int Words::TakeInt() {
    return ParseInt(Take());
}

float Words::TakeNumber() {
    return ParseFloat(Take());
}

std::string Words::TakeVerbatim() {
    std::vector<std::string> rest;
    while (!IsEmpty()) rest.push_back(NextIsQuoted() ? "\"" + Take() + "\"" : Take());
    return Join(" ", rest);
}

bool Words::TakeIf(std::string_view phrase) {
    const std::vector<std::string> wanted = Split(phrase, " ");
    // equal reads as many words as the phrase has, so the length must be checked first. Nothing is
    // taken unless the whole phrase fits.
    if (wanted.size() > words_.size()) return false;
    const auto same = [](const std::string& text, const Word& word) { return !word.quoted && word.text == text; };
    if (!std::equal(wanted.begin(), wanted.end(), words_.begin(), same)) return false;
    words_.erase(words_.begin(), words_.begin() + std::ssize(wanted));
    return true;
}

std::optional<float> Words::TakeTrailing(std::string_view key) {
    // The key is the last word but one, which needs at least two words.
    if (words_.size() < 2 || words_.end()[-2].quoted || words_.end()[-2].text != key) return std::nullopt;
    const float number = ParseFloat(words_.back().text);
    words_.erase(words_.end() - 2, words_.end());
    return number;
}

void Words::RequireEnd() const {
    if (!IsEmpty()) throw JourneyError("\"" + words_.front().text + "\" is not understood here.");
}

}  // namespace Driver
