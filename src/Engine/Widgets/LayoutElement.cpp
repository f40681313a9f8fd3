/*
 * Reads an object's size limits, growth and ignore flag from its layout node. The two setters
 * change a limit later on and mark the object dirty, because the layout pass skips what is neither
 * dirty nor resized.
 */
#include "Engine/Widgets/LayoutElement.h"

#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Configure(const LayoutNode& node) {
    node.Read("minWidth", min_.x);
    node.Read("minHeight", min_.y);
    node.Read("maxWidth", max_.x);
    node.Read("maxHeight", max_.y);
    node.Read("grow", grow_);
    node.Read("ignore", ignore_);
}

void LayoutElement::SetMinHeight(float height) {
    min_.y = height;
    GetObject()->MarkLayoutDirty();
}

void LayoutElement::SetMaxHeight(float height) {
    max_.y = height;
    GetObject()->MarkLayoutDirty();
}

}  // namespace Engine
