#pragma once

// The curves that tweens and keyed animations follow.

#include "Runtime/Enum.h"

namespace Engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InCirc,
           OutCirc, InOutCirc, InBack, OutBack, InOutBack);

// Takes 0 to 0 and 1 to 1; between them the Back curves overshoot.
float Eased(Ease ease, float fraction);

}  // namespace Engine
