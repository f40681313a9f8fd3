// Reading and showing the screen.

#include <iostream>

#include "Driver/Pointer.h"
#include "Driver/Tree.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Widgets/Control.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Engine;
using Reading = std::optional<std::string>;

// The launch comes first, so that there is a world to print. Without words the short print is
// made. `all` begins at the world's root, and anything else prints each object that the target
// matches, one after the other.
const Command tree("tree", "[all | TARGET]", "Prints the texts and widgets; or every object, with its place.",
                   [](Journey& journey, Words& words) {
                       journey.Launch();
                       if (words.IsEmpty()) return PrintTree(std::cout);
                       const auto tops = words.TakeIf("all") ? std::vector{World::Root()} : Target(words).Matches();
                       for (const Ref<Object>& top : tops) PrintEverything(std::cout, *top);
                   });

const Condition text("text", "\"PART\"", "A text with this in it can be seen.", [](Journey&, Words& words) {
    const std::string part = words.Take();
    bool found = false;
    // The visit goes on over all active objects after a match, so the result is carried in
    // `found`, and the || then spares the costlier tests. One and the same object must both hold
    // the text and show that part of it.
    ForEachActive([&](Object& object) { found = found || (Contains(OwnText(object), part) && ShownPart(object)); });
    return found;
});

const Condition shown("shown", "TARGET", "It can be seen, though it may be covered.",
                      [](Journey&, Words& words) { return bool(Target(words).Shown()); });

const Condition usable("usable", "TARGET", "It is a widget that a tap would reach and work.",
                       [](Journey&, Words& words) {
                           // One match that passes is enough, and no match at all gives false. The
                           // control asked is the one that would handle a press on what FindReach
                           // hits, which need not be the matched object itself.
                           return std::ranges::any_of(Target(words).Matches(), [](const Ref<Object>& match) {
                               const Ref<Control> control = HitTest::PressHandler(FindReach(*match).hit).As<Control>();
                               return control && control->IsUsable();
                           });
                       });

const Value label("label", "TARGET", "The texts on and under it.", [](Journey&, Words& words) {
    const Ref<Object> object = Target(words).Shown();
    // An object that cannot be seen gives no value, which is not the same as a visible one with an
    // empty text.
    return object ? Reading(TextUnder(*object)) : std::nullopt;
});

const Value sprite("sprite", "TARGET", "The name of its picture.", [](Journey&, Words& words) {
    const Ref<Object> object = Target(words).Shown();
    const Ref<Image> image = object ? object->FindComponentInChildren<Image>() : nullptr;
    // A missing object, image or sprite ends in no value, each being tested before the next is
    // used.
    return image && image->GetSprite() ? Reading(image->GetSprite()->name) : std::nullopt;
});

// No match reads as "0", not as no value.
const Value count("count", "TARGET", "How many active objects it names.",
                  [](Journey&, Words& words) { return std::to_string(Target(words).Matches().size()); });

}  // namespace
}  // namespace Driver
