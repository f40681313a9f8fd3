#pragma once

// For lists that open on the player's progress, while the loading screen still hides them.

#include "UI/Lists/RecycleScrollView.h"

namespace Zd::UI {

// Waits until the list has started, steps down one item a frame until that one is at the top or the list ends, and
// lets it settle.
Routine ScrollToProgress(Ref<RecycleScrollView> list, int item);

}  // namespace Zd::UI
