/*
 * Finds the live objects that a journey's wording refers to. A Target reads its words once, in its
 * constructor, and keeps no objects, so each call of Matches or Shown searches the world afresh.
 * The search gathers objects by text or by name path, narrows them to the nearest ones, and then
 * picks by number. ShownPart decides what counts as visible, and Shown and the text search both
 * rely on it.
 */
#include "Driver/Target.h"

#include <ranges>

#include "Engine/Core/World.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Clip.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Text.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Engine;

// An inactive object ends the walk for its whole subtree, so whatever is visited has active
// ancestors too. Visiting the parent first gives the tree order that numbers such as cell#3 count
// in.
void Walk(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.IsActiveSelf()) return;
    visit(object);
    for (const auto& child : object.Children()) Walk(*child, visit);
}

// Matches from the last name upwards: "header/buttonBack" needs an object buttonBack with a header
// at some height above it. Taking the closest fitting ancestor each time leaves the most ancestors
// for the names still wanted. The list must not be empty.
bool HasPath(Object& object, const std::vector<std::string>& names) {
    if (object.name != names.back()) return false;
    auto wanted = names.rbegin() + 1;
    for (Ref<Object> above = object.Parent(); above && wanted != names.rend(); above = above->Parent()) {
        if (above->name == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

// Those of the candidates that share the smallest part of the tree with one of the neighbours.
std::vector<Ref<Object>> Nearest(const std::vector<Ref<Object>>& candidates, std::vector<Ref<Object>> neighbours) {
    std::vector<Ref<Object>> nearest;
    // Each round widens every scope to its parent until a candidate lies under one. Above the root
    // the parent is null; erasing it before the next round keeps scope->Parent() valid and ends
    // the loop when nothing is found.
    for (; nearest.empty() && !neighbours.empty(); std::erase(neighbours, nullptr)) {
        std::ranges::copy_if(candidates, std::back_inserter(nearest), [&](const Ref<Object>& candidate) {
            return std::ranges::any_of(neighbours, [&](const Ref<Object>& scope) { return IsUnder(candidate, scope); });
        });
        for (Ref<Object>& scope : neighbours) scope = scope->Parent();
    }
    return nearest;
}

}  // namespace

// isText_ is declared before name_ and so is set first; Take removes the word whose quotes it asks
// about.
Target::Target(Words& words, TextMatch textMatch)
    : textMatch_(textMatch), isText_(words.NextIsQuoted()), name_(words.Take()) {
    // "cell#3" becomes the name "cell" and the number 3, while a quoted text keeps its '#'.
    if (const std::size_t mark = name_.find('#'); !isText_ && mark != std::string::npos) {
        number_ = ParseInt(name_.substr(mark + 1));
        name_.resize(mark);
    }
    if (words.TakeIf("near")) near_ = std::make_shared<Target>(words);
}

std::vector<Ref<Object>> Target::Matches() const {
    std::vector<Ref<Object>> matches = isText_ ? MatchesByText() : MatchesByName();
    // Nearness comes before the number, so cell#2 near "x" is the second among the nearest cells,
    // not the second cell of the world.
    if (near_) matches = Nearest(matches, near_->Matches());
    if (number_ <= 0) return matches;
    // A number beyond the last match gives an empty list.
    return number_ <= std::ssize(matches) ? std::vector{matches[number_ - 1]} : std::vector<Ref<Object>>();
}

std::vector<Ref<Object>> Target::MatchesByText() const {
    std::vector<Ref<Object>> whole, part;
    ForEachActive([&](Object& object) {
        const std::string text = OwnText(object);
        if (!text.empty() && Contains(text, name_)) part.emplace_back(&object);
        if (!text.empty() && text == name_) whole.emplace_back(&object);
    });
    // A whole match wins if at least one is shown. Otherwise a hidden "OK" would keep a visible
    // "OK!" from being found.
    const bool wholeIsShown =
        std::ranges::any_of(whole, [](const Ref<Object>& object) { return ShownPart(*object).has_value(); });
    return wholeIsShown || textMatch_ == TextMatch::Whole ? whole : part;
}

std::vector<Ref<Object>> Target::MatchesByName() const {
    const std::vector<std::string> names = Split(name_, "/");
    std::vector<Ref<Object>> matches;
    ForEachActive([&](Object& object) {
        if (HasPath(object, names)) matches.emplace_back(&object);
    });
    return matches;
}

Ref<Object> Target::Shown() const {
    const std::vector<Ref<Object>> matches = Matches();
    for (const Ref<Object>& match : matches | std::views::reverse) {
        if (ShownPart(*match)) return match;
    }
    return {};
}

void ForEachActive(const std::function<void(Object&)>& visit) {
    Walk(*World::Root(), visit);
}

// An object counts as under itself, and the null parent above the root ends the recursion.
bool IsUnder(const Ref<Object>& object, const Ref<Object>& ancestor) {
    return object && (object == ancestor || IsUnder(object->Parent(), ancestor));
}

std::optional<Rect> ShownPart(Object& object) {
    PaintState state{Screen::Bounds()};
    Canvas* canvas = nullptr;
    // Climbs to the root so that every enabled canvas element on the way can change the clip and
    // the alpha. The first canvas met is the innermost one.
    for (Ref<Object> above = &object; above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            auto* element = dynamic_cast<CanvasElement*>(component.get());
            if (!element || !element->IsEnabled()) continue;
            element->Affect(state);
            if (!canvas) canvas = dynamic_cast<Canvas*>(element);
        }
    }
    if (!canvas) return Rect{Vector2(0), Screen::Size()};

    const Rect part = Intersection(WorldRect(object.transform), state.clip);
    // An object without an area has an empty intersection, so it is judged by whether its position
    // lies in the clip.
    const bool isPoint = IsEmpty(object.transform.LocalRect()) && state.clip.Contains(object.transform.Position());
    if ((IsEmpty(part) && !isPoint) || state.alpha < 0.01F || !std::ranges::count(Canvas::Visible(), canvas)) return {};
    return Rect{Screen::FromCanvas(part.min), Screen::FromCanvas(part.max)};
}

std::string OwnText(const Object& object) {
    const Ref<Text> text = object.FindComponent<Text>();
    return text && text->IsEnabled() && text->color.a > 0 ? text->PlainText() : "";
}

std::string TextUnder(const Object& object) {
    std::vector<std::string> texts{OwnText(object)};
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) texts.push_back(TextUnder(*child));
    }
    // Without this, objects that have no text would leave extra blanks in the joined line.
    std::erase(texts, "");
    return Join(" ", texts);
}

}  // namespace Driver
