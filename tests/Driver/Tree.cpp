/*
 * Prints the object tree in two ways. PrintTree gives a short outline of what a player could see
 * or tap, built bottom-up so that a group can be dropped once its children turn out to list
 * nothing. PrintEverything writes each object straight to the stream as it descends, seen or not,
 * with its components and place.
 */
#include "Driver/Tree.h"

#include <fmt/format.h>

#include "Driver/Pointer.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Clip.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Widgets/Control.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Engine;

// Cuts by characters rather than bytes, so that no UTF-8 sequence is split: 71 characters become
// 70 and an ellipsis. Line breaks are written as \n to keep one line per object.
std::string Quoted(const std::string& text) {
    constexpr std::size_t longest = 70;
    const std::u32string characters = DecodeUtf8(Replace(text, "\n", "\\n"));
    if (characters.empty()) return {};
    return " \"" + EncodeUtf8(characters.substr(0, longest)) + (characters.size() > longest ? "…\"" : "\"");
}

std::string Indented(const Object& object, int depth) {
    return std::string(2 * static_cast<std::size_t>(depth), ' ') + (object.name.empty() ? "(no scene)" : object.name);
}

std::string StateOf(Control& control) {
    // Being covered is tested first, so a widget that is both covered and unusable reads
    // [covered].
    if (!FindReach(*control.GetObject()).point) return " [covered]";
    return control.IsUsable() ? " [tap]" : " [off]";
}

// A widget with no others in it takes one line, with its labels. A group is left out if nothing is listed in it.
std::string Outline(Object& object, int depth) {
    if (!object.IsActiveSelf()) return {};
    const Ref<Control> control = object.FindComponent<Control>();
    const bool isWidget = control && ShownPart(object);
    // The count includes the widget's own Control, so 1 means that none is nested in it.
    if (isWidget && object.FindComponentsInChildren<Control>().size() == 1) {
        return Indented(object, depth) + StateOf(*control) + Quoted(TextUnder(object)) + "\n";
    }

    const bool isListed = isWidget || (!OwnText(object).empty() && ShownPart(object));
    const bool isGroup = depth == 0 || object.FindComponent<Canvas>() || object.FindComponent<PointerHandler>() ||
                         object.name.starts_with("Modal");
    std::string under;
    // Children are indented under a listed object or a group. Below any other object they keep its
    // depth, since it prints no line of its own.
    for (const auto& child : object.Children()) under += Outline(*child, depth + (isListed || isGroup ? 1 : 0));
    if (!isListed && (!isGroup || under.empty())) return under;
    return Indented(object, depth) + (isWidget ? StateOf(*control) : "") + Quoted(OwnText(object)) + "\n" + under;
}

std::string PlaceOf(const Transform& transform) {
    const Rect rect = WorldRect(transform);
    const Vector3 position = transform.Position();
    if (IsEmpty(rect)) return fmt::format(" at {:g} {:g} {:g}", position.x, position.y, position.z);
    const Vector2 centre = Screen::FromCanvas(rect.Center());
    return fmt::format(" {:.0f}x{:.0f} at {:.0f} {:.0f}", rect.Size().x, rect.Size().y, centre.x, centre.y);
}

}  // namespace

void PrintTree(std::ostream& out) {
    for (const auto& scene : World::Root()->Children()) {
        const std::string outline = Outline(*scene, 0);
        // A named scene with nothing to list still shows its name, unless it is the persistent
        // one.
        out << (outline.empty() && !scene->name.empty() && scene.get() != World::Persistent().Get() ? scene->name + "\n"
                                                                                                    : outline);
    }
}

void PrintEverything(std::ostream& out, Object& object, int depth) {
    out << Indented(object, depth);
    for (const auto& component : object.Components()) {
        // typeid on a reference to a polymorphic object gives its actual class, and the last part
        // after "::" drops the namespace.
        const Component& held = *component;
        out << " <" << Split(TypeName(typeid(held)), "::").back() << ">";
    }
    out << Quoted(OwnText(object)) << (object.IsActiveSelf() ? PlaceOf(object.transform) : " inactive") << '\n';
    // An inactive object gets its line, but what lies under it is left out.
    if (!object.IsActiveSelf()) return;
    for (const auto& child : object.Children()) PrintEverything(out, *child, depth + 1);
}

}  // namespace Driver
