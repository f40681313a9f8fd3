/*
 * Draws a posed figure as SVG from stacked layers of parts. AddLayer fills parts_ and palette_,
 * where later layers replace entries of the same name. Draw starts at the part "figure" and walks
 * down: DrawChildren tests conditions, DrawCopies repeats an element, and DrawElement writes it
 * and goes back to DrawChildren for what is inside. Copy leaves out attributes meant for the rig
 * and looks up colours.
 */
#include "Baker/Rigs/Rig.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "Baker/Core/Files.h"
#include "Baker/Core/Xml.h"

namespace Baker {

namespace {

pugi::xml_node AppendGroup(pugi::xml_node parent, const char* attribute, const std::string& value) {
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute(attribute) = value.c_str();
    return group;
}

std::string JointTransform(pugi::xml_node joint, const Pose& pose) {
    const std::vector<double> pivot = ParseNumbers(joint.attribute("pivot").as_string("0 0"));
    if (pivot.size() != 2) throw std::invalid_argument("a pivot needs two numbers");
    return pose.Joint(joint.attribute("name").value()).Transform(pivot[0], pivot[1]);
}

}  // namespace

void Rig::AddLayer(pugi::xml_node layer) {
    // The layer is copied because the caller's document may be gone afterwards. parts_ holds
    // handles into the copy; as it is held by a shared pointer, they stay valid in copies of the
    // Rig too.
    const pugi::xml_node copy = layers_.emplace_back(std::make_shared<pugi::xml_document>())->append_copy(layer);
    for (const pugi::xml_node part : copy.children("part")) parts_[part.attribute("name").value()] = part;
    for (const pugi::xml_attribute colour : copy.child("palette").attributes())
        palette_[colour.name()] = colour.value();
}

pugi::xml_node Rig::Draw(const Pose& pose, pugi::xml_node parent) const {
    const pugi::xml_node figure = parent.append_child("g");
    DrawChildren(Part("figure"), pose, figure);
    return figure;
}

void Rig::DrawChildren(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const {
    for (const pugi::xml_node child : source) {
        const pugi::xml_attribute condition = child.attribute("when");
        if (!condition || pose.Meets(condition.value())) DrawCopies(child, pose, parent);
    }
}

void Rig::DrawCopies(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const {
    if (source.attribute("mirror").as_bool())
        DrawElement(source, pose.Mirrored(), AppendGroup(parent, "transform", "scale(-1 1)"));
    const int ring = source.attribute("ring").as_int(1);
    // ring="3" adds copies at 120 and 240 degrees. The element itself is drawn last and so lies on
    // top of its copies.
    for (int i = 1; i < ring; ++i) {
        DrawElement(source, pose, AppendGroup(parent, "transform", fmt::format("rotate({:.1f})", 360.0 * i / ring)));
    }
    DrawElement(source, pose, parent);
}

void Rig::DrawElement(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const {
    const std::string_view tag = source.name();
    if (tag == "slot") {
        // A slot is filled with the children of the part it names; its own children are not drawn.
        DrawChildren(Part(source.attribute("name").value()), pose, Copy(source, "g", parent));
    } else if (tag == "joint") {
        // Two groups, so that a transform written on the joint itself is kept outside the one from
        // the pose.
        DrawChildren(source, pose, AppendGroup(Copy(source, "g", parent), "transform", JointTransform(source, pose)));
    } else if (tag == "clip") {
        DrawClip(source, pose, parent);
    } else {
        DrawChildren(source, pose, Copy(source, source.name(), parent));
    }
}

// The clip path is named after its shape, so that several figures can stand in one document.
void Rig::DrawClip(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const {
    pugi::xml_node shape = parent.append_child("clipPath");
    DrawChildren(Part(source.attribute("to").value()), pose, shape);
    // The hash is taken before the id is set, so it depends on the shape alone. Equal shapes share
    // an id, which does no harm as they clip alike.
    const std::string id = "clip-" + Sha256(ToText(shape)).substr(0, 12);
    shape.append_attribute("id") = id.c_str();
    DrawChildren(source, pose, AppendGroup(parent, "clip-path", "url(#" + id + ")"));
}

pugi::xml_node Rig::Copy(pugi::xml_node source, const char* tag, pugi::xml_node parent) const {
    // Instructions to the rig, which have no place in the drawing.
    static const std::set<std::string_view> directions{"name", "pivot", "when", "mirror", "ring"};
    pugi::xml_node copy = parent.append_child(tag);
    for (const pugi::xml_attribute attribute : source.attributes()) {
        if (!directions.contains(attribute.name()))
            copy.append_attribute(attribute.name()) = Colour(attribute.value()).c_str();
    }
    return copy;
}

pugi::xml_node Rig::Part(const std::string& name) const {
    if (!parts_.contains(name)) throw std::invalid_argument("there is no part " + name);
    return parts_.at(name);
}

std::string Rig::Colour(const std::string& value) const {
    if (!value.starts_with('$')) return value;
    const auto found = palette_.find(value.substr(1));
    if (found == palette_.end()) throw std::invalid_argument("the palette lacks " + value);
    // A palette entry may name another, so a layer that changes one colour also changes those that
    // refer to it. Such a chain must end in a plain value.
    return Colour(found->second);
}

}  // namespace Baker
