/*
 * Builds the steps that the treasure lists show by joining master rows with the player's progress.
 * TreasureProgress::Of picks the player's row and passes its counts to ProgressOver for daily and
 * total steps, or to ExtraProgress. TreasureStep::Make builds a single step from its key, and
 * TreasureEventRunSave lists such keys for a run.
 */
#include "View/Treasure/TreasureStep.h"

#include "API/Player/TreasureProgressTables.h"

namespace Zd::View {
namespace {

// Works for daily and total rows alike, as both have these fields. The values go in by position,
// so they must follow the order of TreasureStep; the gain and the mark keep their defaults.
template <class Entity>
TreasureStep StepOf(const Row<Entity>& row, EventType eventType) {
    return {row->treasureEventId,      eventType,          row->no, row->clearItemCount,
            row->GetInventoryDetail(), row->inventoryCount};
}

// Extra steps have no rows of their own: the event's row gives one reward for all of them, and
// works out the goal and the amount from the number.
TreasureStep ExtraStepOf(const Row<TreasureEventEntity>& event, int no) {
    const auto reward = InventoryDetail::Make(event->extraInventoryId, event->extraInventoryForeignId);
    return {event->id, EventType::Extra, no, event->ExtraClearItemCount(no), reward, event->ExtraInventoryCount(no)};
}

// With 30 items, goals of 10, 20 and 50, and clearedNo 2, the gains are 10, 20 and 30, and the
// first two steps are marked. The list opens on the last cleared step, here index 1. With nothing
// cleared, or no rows, the index is held at 0.
template <class Entity>
TreasureProgress ProgressOver(Rows<Entity> rows, EventType eventType, int itemCount, int clearedNo) {
    TreasureProgress progress{.itemCount = itemCount};
    for (const Row<Entity>& row : SortedBy(std::move(rows), &Entity::no)) {
        // The reference holds only until the next emplace_back, so the step is finished within
        // this round.
        TreasureStep& step = progress.steps.emplace_back(StepOf(row, eventType));
        step.gainItemCount = std::min(itemCount, step.clearItemCount);
        step.isViewCleared = clearedNo >= step.no;
    }
    progress.current = std::max(0, std::min(clearedNo, static_cast<int>(progress.steps.size())) - 1);
    return progress;
}

TreasureProgress ExtraProgress(const Row<TreasureEventEntity>& event, const Row<UserTreasureEventEntity>& own) {
    // No row, or a status of Yet, means that the extra steps are not open: the list stays empty
    // and isStarted tells the screen why.
    if (!own || own->extraStatus == UserTreasureEventEntity::ExtraStatusEnum::Yet) return {.isStarted = false};
    TreasureProgress progress{.itemCount = own->extraItemCount};
    // Shows the cleared steps and the one after them. With 2 cleared of 5 that makes 3 steps,
    // opening on index 2; with all 5 cleared the limit keeps it at 5, and there is no open step.
    const int count = std::min(own->extraClearedNo + 1, event->extraMaxNo.Get());
    for (int no = 1; no <= count; ++no) {
        TreasureStep& step = progress.steps.emplace_back(ExtraStepOf(event, no));
        step.isViewCleared = own->extraClearedNo >= no;
        // The items count toward the open step alone, so a cleared step takes its own goal as its
        // gain to show a full gauge.
        step.gainItemCount = step.isViewCleared ? step.clearItemCount : progress.itemCount;
    }
    progress.current = std::max(0, count - 1);
    return progress;
}

}  // namespace

TreasureStep TreasureStep::Make(int treasureEventId, EventType eventType, int no) {
    if (eventType == EventType::Daily) {
        return StepOf(APIData::treasureEventDailyHolder.GetByPrimary(treasureEventId, no), eventType);
    }
    if (eventType == EventType::Total) {
        return StepOf(APIData::treasureEventTotalHolder.GetByPrimary(treasureEventId, no), eventType);
    }
    // Whatever is neither daily nor total is taken as extra.
    return ExtraStepOf(APIData::treasureEventHolder.GetByPrimary(treasureEventId), no);
}

TreasureProgress TreasureProgress::Of(const Row<TreasureEventEntity>& event, EventType eventType) {
    if (eventType == EventType::Daily) {
        // There may be no row for today, and then both counts are 0.
        const auto today = APIData::userTreasureEventDailyHolder.GetUserTreasureEventDailyEntityToday(event->id);
        return ProgressOver(event->GetTreasureEventDailyEntities(), eventType, today ? today->dailyItemCount.Get() : 0,
                            today ? today->dailyClearedNo.Get() : 0);
    }
    // Total and extra progress share this row. It may be absent, which gives zeros for the total
    // and an unstarted extra list.
    const auto own = APIData::userTreasureEventHolder.GetByPrimary(ownUserId, event->id);
    if (eventType == EventType::Extra) return ExtraProgress(event, own);
    return ProgressOver(event->GetTreasureEventTotalEntities(), eventType, own ? own->totalItemCount.Get() : 0,
                        own ? own->totalClearedNo.Get() : 0);
}

TreasureEventRunSave::TreasureEventRunSave(int treasureEventId, const std::vector<int>& dailyNos,
                                           const std::vector<int>& totalNos, int extraNo) {
    for (const int no : dailyNos) treasureEventClears.push_back({EventType::Daily, treasureEventId, no});
    for (const int no : totalNos) treasureEventClears.push_back({EventType::Total, treasureEventId, no});
    // The run reports at most one extra step, and a number of 0 or less stands for none.
    if (extraNo > 0) treasureEventClears.push_back({EventType::Extra, treasureEventId, extraNo});
}

}  // namespace Zd::View
