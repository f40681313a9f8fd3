#pragma once

// What nearly every component needs: objects, layouts, tasks and streams.

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Bound.h"
#include "Engine/Layout/Instantiate.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Runtime/Property.h"
#include "Runtime/Provided.h"
