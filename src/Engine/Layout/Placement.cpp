/*
 * Works out an object's rectangle and pose from its layout node and writes them to the Transform.
 * ReadRectangle comes first and sets the rectangle even when the node says nothing about it, using
 * defaults. ReadPlacement then sets the remaining values only where their attributes are present.
 */
#include "Engine/Layout/Placement.h"

#include <charconv>

#include "Engine/Layout/LayoutNode.h"

namespace Engine {
namespace {

// The point of the parent that the object hangs from, as fractions.
Vector2 ReadAnchor(const LayoutNode& node) {
    // An axis that no word names stays in the middle: "left" gives (0, 0.5) and "top right" gives
    // (1, 1).
    Vector2 anchor(0.5F);
    for (const std::string& side : node.Get<std::vector<std::string>>("anchor")) {
        if (side == "left" || side == "right") {
            anchor.x = side == "left" ? 0 : 1;
        } else if (side == "bottom" || side == "top") {
            anchor.y = side == "bottom" ? 0 : 1;
        } else if (side != "center") {
            node.Fail("\"anchor\" takes left, right, top, bottom and center.");
        }
    }
    return anchor;
}

// A plain object is a group: unless it is placed, it fills its parent.
std::vector<std::string> ReadSize(const LayoutNode& node) {
    // A margin does not count as being placed, so a group with only a margin still fills its
    // parent, less that margin.
    const bool isGroup = node.tag == "Object" && !node.Find("anchor") && !node.Find("at") && !node.Find("position");
    auto size = node.Get<std::vector<std::string>>("size", {isGroup ? "fill" : "auto"});
    if (size.empty() || size.size() > 2) node.Fail("\"size\" takes a width and a height.");
    return size;
}

float ToLength(const LayoutNode& node, const std::string& text) {
    float length = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), length).ptr != text.data() + text.size()) {
        node.Fail("\"size\" takes numbers, fill and auto.");
    }
    return length;
}

void ReadRectangle(const LayoutNode& node, Transform& transform) {
    const std::vector<std::string> size = ReadSize(node);
    const Vector4 margin = node.Get("margin", Vector4(0));
    // The margin is written left, top, right, bottom, but the vertical axis starts at the bottom,
    // hence the crossed indices.
    const Vector2 before(margin[0], margin[3]);  // left and bottom
    const Vector2 after(margin[2], margin[1]);
    const Vector2 anchor = ReadAnchor(node);
    // By default the object hangs by the matching point of its own: anchored top right, it is held
    // by its top right corner.
    const Vector2 pivot = node.Get("pivot", anchor);

    Vector2 anchorMin = anchor, anchorMax = anchor, sizeDelta(0), position = node.Get("at", Vector2(0));
    for (const int axis : {0, 1}) {
        const std::string& length = size[axis % size.size()];
        const bool fills = length == "fill";
        transform.autoSize[axis] = length == "auto";
        if (fills) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
            // Margins of 10 and 30 give -40, the amount by which the object is smaller than its
            // parent.
            sizeDelta[axis] = -before[axis] - after[axis];
        } else if (length != "auto") {
            sizeDelta[axis] = ToLength(node, length);
        }
        const float along = fills ? pivot[axis] : anchor[axis];
        // Shifts the pivot to respect the margins. Filling with pivot 0.5 and margins 10 and 30
        // gives 5 - 15 = -10. Without filling, an object anchored left moves by its left margin
        // alone.
        position[axis] += before[axis] * (1 - along) - after[axis] * along;
    }
    transform.margin = margin;
    transform.SetAnchors(anchorMin, anchorMax);
    transform.SetPivot(pivot);
    transform.SetSizeDelta(sizeDelta);
    transform.SetAnchoredPosition(position);
}

}  // namespace

void ReadPlacement(const LayoutNode& node, Transform& transform) {
    ReadRectangle(node, transform);
    if (Vector3 position; node.Read("position", position)) transform.SetLocalPosition(position);
    if (float angle = 0; node.Read("angle", angle)) transform.SetLocalRotation({0, 0, angle});
    if (Vector3 rotation; node.Read("rotation", rotation)) transform.SetLocalRotation(rotation);
    if (Vector3 scale; node.Read("scale", scale)) transform.SetLocalScale(scale);
}

}  // namespace Engine
