/*
 * Fills a scroll list with the steps that a run has cleared, each cell drawn by
 * TreasureEventItem::UpdateItemForClear. Setup hands over the data first and then waits for the
 * list to be built.
 */
#include "View/Treasure/TreasureEventDataRunSave.h"

#include "View/Treasure/TreasureEventItem.h"

namespace Zd::View {

using TreasureEventItemRunSaveRecycleScrollSetup = CellList<TreasureEventClear, &TreasureEventItem::UpdateItemForClear>;

REGISTER_COMPONENT(TreasureEventItemRunSaveRecycleScrollSetup);
REGISTER_COMPONENT(TreasureEventDataRunSave);

Task<> TreasureEventDataRunSave::Setup(TreasureEventRunSave treasureEvent) {
    scrollSetup->Show(std::move(treasureEvent.treasureEventClears));
    // Checked anew each frame, so the wait also ends if the list goes away or is hidden meanwhile;
    // otherwise the caller could wait for ever.
    const Ref<RecycleScrollView> scroll = scrollSetup->recycleScrollView();
    while (scroll && scroll->IsActiveInHierarchy() && !scroll->isInitializeDefault) co_await NextFrame();
}

}  // namespace Zd::View
