/*
 * Enters DragArea in the layout registry; its behaviour is in the header.
 */
#include "Engine/Widgets/DragArea.h"

#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(DragArea);

}  // namespace Engine
