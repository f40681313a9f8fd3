/*
 * Enters Button in the layout registry; its behaviour is in the header.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Button);

}  // namespace Engine
