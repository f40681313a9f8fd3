// Waiting, and checking what holds.

#include <iostream>

#include <fmt/format.h>

#include "Driver/Journey.h"
#include "Engine/Core/World.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Engine;

// "WANTED", "has PART", "> NUMBER" or "< NUMBER". Whole numbers are the same with or without their commas.
bool Compare(const std::string& value, Words& words) {
    // `1,234` becomes 1234; a text that is not a whole number gives an empty optional.
    const auto number = [](const std::string& text) { return TryParseLong(Replace(text, ",", "")); };
    if (words.TakeIf("has")) return Contains(value, words.Take());
    // An empty optional sorts below every number, so a value that is no number fails here without
    // a check of its own.
    if (words.TakeIf(">")) return std::optional(ParseLong(Replace(words.Take(), ",", ""))) < number(value);
    // Here that same order would let a value that is no number pass as smaller, hence the extra
    // test of number(value).
    if (words.TakeIf("<"))
        return std::optional(ParseLong(Replace(words.Take(), ",", ""))) > number(value) && number(value);
    const std::string wanted = words.Take();
    // Without the first number(value), two different words would count as equal, both being empty
    // optionals.
    return value == wanted || (number(value) && number(value) == number(wanted));
}

// Values are tried before conditions, and only they update `seen`. A value with no words after it
// holds as soon as there is something to read.
bool Holds(Journey& journey, Words& words, std::string& seen) {
    const Value* value = Value::Take(words);
    if (!value) return Condition::Run(journey, words);
    const std::optional<std::string> text = (*value)(journey, words);
    seen = text ? "It is \"" + *text + "\"." : "There is none.";
    if (words.IsEmpty()) return text.has_value();
    // Compare runs even when there is no text, because it has to take the wanted words off;
    // otherwise RequireEnd would object to them.
    return Compare(text.value_or(""), words) && text;
}

void Expect(Journey& journey, Words& words) {
    const bool wanted = !words.TakeIf("no");
    // Each try consumes the words, so every frame starts again from this copy. Assigning it back
    // to `words` also leaves the caller's words used up after the last try.
    const Words asked = words;
    std::string seen = wanted ? "It does not hold." : "It still holds.";
    const auto isMet = [&] {
        const bool holds = Holds(journey, words = asked, seen);
        // Checked within the try, so surplus words fail in the first frame instead of after the
        // whole wait.
        words.RequireEnd();
        return holds == wanted;
    };
    journey.Await(isMet, [&] { return seen; });
}

std::string AwaitValue(Journey& journey, Words& words) {
    const Words asked = words;
    std::optional<std::string> text;
    journey.Await([&] { return (text = Value::Run(journey, words = asked)).has_value(); },
                  [] { return "There is none."; });
    // Relies on Await returning only once the text is there.
    return *text;
}

const Command expect("expect", "[no] CONDITION | [no] VALUE [[has|<|>] WANTED]", "Waits until it holds.", Expect);
const Command waitUntil("wait until", "...", "The same as expect.", Expect);

const Command wait("wait", "SECONDS | COUNT frames", "Lets time pass.", [](Journey& journey, Words& words) {
    const float amount = words.TakeNumber();
    // At 60 steps a second `wait 0.5` runs 30 frames, while `wait 5 frames` runs 5.
    journey.Step(static_cast<int>(std::lround(words.TakeIf("frames") ? amount : amount * Time::stepsPerSecond)));
});

const Command patience("patience", "SECONDS",
                       "The deadline of the following lines; one line may end in `within SECONDS`.",
                       [](Journey& journey, Words& words) { journey.state.patience = words.TakeNumber(); });

const Command remember("remember", "NAME VALUE", "Keeps it as ${NAME}, also across launches.",
                       [](Journey& journey, Words& words) {
                           // Taken in a statement of its own: in a single assignment the right
                           // side is evaluated first, and AwaitValue would read the name as its
                           // value.
                           const std::string name = words.Take();
                           journey.state.variables[name] = AwaitValue(journey, words);
                       });

const Command print("print", "VALUE", "Shows it.",
                    [](Journey& journey, Words& words) { std::cout << AwaitValue(journey, words) << std::endl; });

const Command allow("allow", "\"PART\"", "From now on, failures and client reports with this in them are expected.",
                    [](Journey& journey, Words& words) { journey.state.allowedFailures.push_back(words.Take()); });

const Condition failure("failure", "\"PART\"", "An allowed failure or client report has come in this launch.",
                        [](Journey& journey, Words& words) {
                            return Contains(Join("\n", journey.AllowedFailures()), words.Take());
                        });

// One line of text, so a journey can `remember` it and later expect the same counts again.
const Value counts("counts", "", "How many objects, tasks and subscriptions exist.", [](Journey&, Words&) {
    return fmt::format("{} objects, {} tasks, {} subscriptions", Object::Count(), Scheduler::CoroutineCount(),
                       Subscription::Count());
});

const Condition quitting("quitting", "", "The game has asked to end.",
                         [](Journey&, Words&) { return World::IsQuitting(); });

}  // namespace
}  // namespace Driver
