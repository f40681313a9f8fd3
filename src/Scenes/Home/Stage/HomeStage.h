#pragma once

// Puts the worn costume and the three equipped companions on their lanes, and changes them with the player's tables.

#include "API/Player/CollectionTables.h"
#include "Common/Prelude.h"

namespace Zd::Scenes::Home {

class HomeStage : public Component {
public:
    // Each follows its table from then on.
    void RefreshTopCosplay();
    void RefreshTopOtomo();

private:
    struct Lane {
        Bound<Object> object;
        // Where its figure starts, counted from 1 at the left.
        int cell;
        int supporterId = 0;
        RoutineHandle loading;
    };

    void SetSupporterEquip();
    // Also forgets a model that is still on its way, so that only the newest counts.
    static void Empty(Lane& lane);
    void Load(Lane& lane, Task<Layout> model);
    Routine Place(Ref<Object> lane, int cell, Task<Layout> model);
    float DefaultCharacterPostion(int cell) const;

    Lane cosplayLane_{{this, "cosplayLane"}, 8};
    // By equipment slot. The layout draws the first in front.
    Lane otomoLanes_[3]{{{this, "otomoLane1"}, 7}, {{this, "otomoLane2"}, 9}, {{this, "otomoLane3"}, 10}};
};

}  // namespace Zd::Scenes::Home
