#pragma once

// How a journey names something on the screen:
//
//     buttonOK    header/buttonBack    "はじめる"    cell#3    buttonFollow near "ミルク"
//
// A name, or a path of names with any objects between them; a text, whole or else a part of one; the third of that
// name; the one that is closest in the tree to another target.

#include "Driver/Words.h"
#include "Engine/Core/Object.h"

namespace Driver {

using Engine::Object;
using Engine::Ref;

class Target {
public:
    enum class TextMatch { WholeOrPart, Whole };

    explicit Target(Words& words, TextMatch textMatch = TextMatch::WholeOrPart);

    // The active objects that it names, in tree order, whether or not they can be seen.
    std::vector<Ref<Object>> Matches() const;
    // The last of those that can be seen, or nothing.
    Ref<Object> Shown() const;

    const std::string& Name() const { return name_; }

private:
    std::vector<Ref<Object>> MatchesByText() const;
    std::vector<Ref<Object>> MatchesByName() const;

    TextMatch textMatch_;
    bool isText_;
    std::string name_;
    int number_ = 0;
    std::shared_ptr<const Target> near_;
};

// Calls `visit` for each active object of the world, parents first.
void ForEachActive(const std::function<void(Object&)>& visit);

bool IsUnder(const Ref<Object>& object, const Ref<Object>& ancestor);

// The part of its rectangle that is neither clipped nor off the screen, in screen points; empty if it is faded out or
// its canvas is hidden. An object of the 3D world counts as filling the screen.
std::optional<Engine::Rect> ShownPart(Object& object);

// What its own Text reads, and what those on and under it read, joined by blanks.
std::string OwnText(const Object& object);
std::string TextUnder(const Object& object);

}  // namespace Driver
