#pragma once

// Bytes written by hand in tests.

#include <string>

#include "Runtime/Bytes.h"
#include "Runtime/Strings.h"

// Pairs of hex digits and 'quoted words', apart by blanks: Hex("81 a2 'id' 07").
inline Runtime::Bytes Hex(std::string_view text) {
    Runtime::Bytes bytes;
    for (const std::string& word : Runtime::Split(text, " ")) {
        if (word.starts_with('\'')) {
            bytes.insert(bytes.end(), word.begin() + 1, word.end() - 1);
        } else {
            for (std::size_t i = 0; i < word.size(); i += 2) bytes.push_back(std::stoi(word.substr(i, 2), nullptr, 16));
        }
    }
    return bytes;
}
