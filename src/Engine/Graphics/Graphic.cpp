/*
 * Reads the colours and the tap setting that graphics have in common from a layout node.
 */
#include "Engine/Graphics/Graphic.h"

#include "Engine/Layout/LayoutNode.h"

namespace Engine {

void Graphic::Configure(const LayoutNode& node) {
    node.Read("color", color);
    if (Color bottom; node.Read("gradient", bottom)) gradient = bottom;
    node.Read("raycastTarget", raycastTarget);
}

}  // namespace Engine
