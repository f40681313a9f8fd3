#pragma once

// Loads the ready-made pieces of road, three for each speed level, one a frame.

#include "Common/MainDataSetting.h"
#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class ResourcesController : public Component {
public:
    static constexpr int arrangementNum = 3;

    std::array<std::array<Layout, arrangementNum>, RunTuning::speedLevelNum> normalRoadLists;
    OneShot<> onRoadDone;
    // A moment later.
    OneShot<> onResourcesDone;

private:
    void Awake() override { StartRoutine(Load()); }
    Routine Load();
};

}  // namespace Zd::Scenes::Main
