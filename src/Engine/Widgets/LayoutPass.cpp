/*
 * Walks the tree from the root once for each axis, parents before children, since a child's place
 * and stretch depend on its parent's size.
 */
#include "Engine/Widgets/LayoutPass.h"

#include "Engine/Core/World.h"
#include "Engine/Widgets/LayoutGroup.h"

namespace Engine {
namespace {

void Settle(Object& object, int axis) {
    Transform& transform = object.transform;
    const bool resized = transform.Size()[axis] != transform.settledSize[axis];
    // Ends the descent here, so a dirty object is reached only if each of its ancestors is dirty
    // or resized too.
    if (!object.layoutDirty && !resized) return;

    const LayoutGroup* group = LayoutGroup::On(object);
    if (group) group->Arrange(axis);
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf() || !(child->layoutDirty || resized)) continue;
        if (child->transform.autoSize[axis]) {
            const LayoutItem item(*child, axis);
            // A group has already sized its own items in Arrange().
            if (!group || item.IsIgnored()) item.Resize(item.Length());
        }
        Settle(*child, axis);
    }
    transform.settledSize[axis] = transform.Size()[axis];
    // Whatever the widths touched is visited again for the heights.
    object.layoutDirty = axis == horizontal;
}

}  // namespace

void LayoutPass::Run() {
    for (const int axis : {horizontal, vertical}) Settle(*World::Root(), axis);
}

}  // namespace Engine
