/*
 * Brings a list to an item by moving its offset one item length a frame, once its setups have
 * finished.
 */
#include "UI/Lists/ScrollToProgress.h"

namespace Zd::UI {

Routine ScrollToProgress(Ref<RecycleScrollView> list, int item) {
    constexpr double settleSeconds = 0.1;
    co_await WaitUntil([list] { return list->isInitializeDefault; });
    // Item 3 takes three steps, to one, two and three item lengths; item 0 takes none.
    for (int passed = 1; passed <= item; ++passed) {
        list->GetScrollView()->SetOffset(list->ItemLength() * static_cast<float>(passed));
        co_await NextFrame();
    }
    co_await Delay(settleSeconds);
}

}  // namespace Zd::UI
