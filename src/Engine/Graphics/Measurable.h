#pragma once

// A component whose content asks for a size. It calls its object's MarkLayoutDirty when the answer may have changed.

#include <limits>

#include "Engine/Core/Math.h"

namespace Engine {

class Measurable {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    virtual Vector2 PreferredSize(float availableWidth) = 0;

protected:
    ~Measurable() = default;
};

}  // namespace Engine
