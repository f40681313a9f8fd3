/*
 * Fills the table of road layouts over several frames, then fires its two signals in order, 0.1
 * seconds apart.
 */
#include "Scenes/Main/Road/ResourcesController.h"

#include "Engine/Assets/Resources.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(ResourcesController);

Routine ResourcesController::Load() {
    for (int level = 0; level < RunTuning::speedLevelNum; ++level) {
        for (int slot = 0; slot < arrangementNum; ++slot) {
            // Names count from 1: level 0, slot 2 loads "Prefabs/OnTheRoadLevel1/OnTheRoad3".
            normalRoadLists[level][slot] =
                Resources::GetLayout(Format("Prefabs/OnTheRoadLevel{0}/OnTheRoad{1}", level + 1, slot + 1));
            co_await NextFrame();
        }
    }
    onRoadDone.Fire();
    co_await Delay(0.1);
    onResourcesDone.Fire();
}

}  // namespace Zd::Scenes::Main
