#pragma once

// The attributes that place an object: size, anchor, margin, pivot and at for rectangles; position, rotation and scale.

#include "Engine/Core/Transform.h"

namespace Engine {

class LayoutNode;

void ReadPlacement(const LayoutNode& node, Transform& transform);

}  // namespace Engine
