/*
 * Reads the group's fade and its two input switches from the layout node that describes it.
 */
#include "Engine/Graphics/CanvasGroup.h"

#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(const LayoutNode& node) {
    node.Read("alpha", alpha);
    node.Read("interactable", interactable);
    node.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace Engine
