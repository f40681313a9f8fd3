/*
 * Splits a line at the spaces outside quotes, and sorts the pieces into words, which Word and
 * Integer take from the front, and options of the form key=value.
 */
#include "server/Control/CommandLine.h"

#include "Runtime/Strings.h"

namespace Server {
namespace {

std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> tokens(1);
    bool isQuoted = false;
    for (const char character : line) {
        if (character == '"') isQuoted = !isQuoted;
        if (character == ' ' && !isQuoted) {
            tokens.emplace_back();
        } else {
            // Quotes stay in the token, since the constructor knows quoted words by them and JSON
            // needs them.
            tokens.back() += character;
        }
    }
    // Several spaces in a row leave empty tokens.
    std::erase(tokens, "");
    return tokens;
}

}  // namespace

CommandLine::CommandLine(std::string_view line) {
    for (const std::string& token : Tokens(line)) {
        const auto equals = token.find('=');
        // Asked first, so that an equals sign inside a quoted word does not make it an option.
        if (token.starts_with('"')) {
            words.push_back(ToText(ValueOf(token)));
        } else if (equals == std::string::npos) {
            words.push_back(token);
        } else {
            // Only the first equals sign divides: a=b=c sets a to "b=c".
            options.Set(token.substr(0, equals), ValueOf(token.substr(equals + 1)));
        }
    }
}

std::string CommandLine::Word() {
    if (words.empty()) throw std::invalid_argument("A word is missing.");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

Number CommandLine::Integer() {
    return Runtime::ParseLong(Word());
}

Json ValueOf(const std::string& word) {
    // 5 becomes a number and true a boolean, while abc is not JSON and stays a text.
    const Json value = Json::parse(word, nullptr, /*allow_exceptions=*/false);
    return value.is_discarded() ? Json(word) : value;
}

}  // namespace Server
