#pragma once

// What a journey can say. Each entry registers itself from a file of its own feature in Commands/:
//
//     const Command flick("flick", "up|down|left|right", "Makes a flick.", [](Journey& journey, Words& words) { ... });
//
// A Condition is what can follow `expect`; it is asked anew in every frame. A Value is what can follow `remember` and
// `print`, and it is a condition too, with the wanted text after its own words.

#include <functional>
#include <ostream>

#include "Driver/Words.h"

namespace Driver {

class Journey;

template <class Result>
class Entry {
public:
    using Action = std::function<Result(Journey&, Words&)>;

    // The name may be several words; the longest name that fits a line is taken.
    Entry(const std::string& name, std::string usage, std::string help, Action action)
        : usage_(std::move(usage)), help_(std::move(help)), action_(std::move(action)) {
        if (!All().emplace(name, this).second) throw JourneyError("Two entries are named " + name + ".");
    }

    // Takes the name of an entry off the words, or returns null.
    static const Entry* Take(Words& words) {
        for (auto entry = All().rbegin(); entry != All().rend(); ++entry) {
            if (words.TakeIf(entry->first)) return entry->second;
        }
        return nullptr;
    }

    static Result Run(Journey& journey, Words& words) {
        const Entry* entry = Take(words);
        if (!entry) throw JourneyError("\"" + words.Take() + "\" is unknown here; --commands lists what is known.");
        return (*entry)(journey, words);
    }

    Result operator()(Journey& journey, Words& words) const { return action_(journey, words); }

    static void List(std::ostream& out) {
        for (const auto& [name, entry] : All()) {
            out << "  " << name << (entry->usage_.empty() ? "" : " ") << entry->usage_ << ": " << entry->help_ << '\n';
        }
    }

private:
    static std::map<std::string, const Entry*>& All() {
        static std::map<std::string, const Entry*> all;
        return all;
    }

    std::string usage_;
    std::string help_;
    Action action_;
};

using Command = Entry<void>;
using Condition = Entry<bool>;
// Empty while there is nothing to read.
using Value = Entry<std::optional<std::string>>;

}  // namespace Driver
