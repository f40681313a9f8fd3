#pragma once

// Making objects from layouts. Each form puts the new object under `parent`, or at the top of the active scene, and
// returns when its components are awake. A broken layout throws LayoutError and makes nothing.

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Object.h"

namespace Engine {

Ref<Object> Instantiate(const Layout& layout, const Ref<Object>& parent = {});

// From the built-in layout of that name.
Ref<Object> Instantiate(const std::string& layoutName, const Ref<Object>& parent = {});

// An active copy of an object as its layout describes it, not as code has changed it since. References into the
// original point into the copy; those that lead out of it stay.
Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent = {});

}  // namespace Engine
