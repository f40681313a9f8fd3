#pragma once

// The list of the treasure steps that a run has cleared. Its template is TreasureClearList.

#include "UI/Lists/ListInitializer.h"
#include "View/Treasure/TreasureStep.h"

namespace Zd::View {

class TreasureEventDataRunSave : public Component {
public:
    // Ends when the list is filled, or at once while it is hidden: it then fills when it is shown.
    Task<> Setup(TreasureEventRunSave treasureEvent);

private:
    Bound<ListSetup<TreasureEventClear>> scrollSetup{this, "scroll"};
};

}  // namespace Zd::View
