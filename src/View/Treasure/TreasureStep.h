#pragma once

// A step of the treasure event as a list shows it, and where such steps come from: the player's progress, or a run.

#include "API/Master/TreasureTables.h"
#include "API/Response/RunSaveResult.h"
#include "Common/Prelude.h"

namespace Zd::View {

using TreasureEventData::EventType;

struct TreasureStep {
    int treasureEventId = 0;
    EventType eventType = EventType::Daily;
    int no = 0;
    int clearItemCount = 0;
    InventoryDetail reward;
    int rewardCount = 0;

    int gainItemCount = 0;
    bool isViewCleared = false;

    // With no progress. An unknown step throws.
    static TreasureStep Make(int treasureEventId, EventType eventType, int no);
};

// How far the player has come with one kind of step.
struct TreasureProgress {
    // Today's, the whole event's, or those toward the open extra step.
    int itemCount = 0;
    // All daily or total steps; of the extra ones, the cleared and the open one.
    std::vector<TreasureStep> steps;
    // The index of the step that the list opens on.
    int current = 0;
    // Only the extra steps have to be opened by the server.
    bool isStarted = true;

    static TreasureProgress Of(const Row<TreasureEventEntity>& event, EventType eventType);
};

struct TreasureEventClear {
    EventType eventType = EventType::Daily;
    int treasureEventId = 0;
    int treasureEventClearNo = 0;
};

// The steps that a run has cleared: daily, then total, then extra.
struct TreasureEventRunSave {
    TreasureEventRunSave(int treasureEventId, const std::vector<int>& dailyNos, const std::vector<int>& totalNos,
                         int extraNo);

    template <class Base>
    explicit TreasureEventRunSave(const RunSaveResult<Base>& saved)
        : TreasureEventRunSave(saved.treasureEventId, saved.treasureEventDailyNos, saved.treasureEventTotalNos,
                               saved.treasureEventExtraNo) {}

    std::vector<TreasureEventClear> treasureEventClears;
};

}  // namespace Zd::View
