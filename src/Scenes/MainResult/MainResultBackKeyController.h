#pragma once

// The back key of the result scene. What it does follows the screen on view.

#include "Common/Prelude.h"

namespace Zd::Scenes::MainResult {

class MainResultSceneController;

enum class MainBackKeyStatus {
    Prepare,  // it does nothing
    MovieExist,
    MovieNotExist,
    Detail,
    AfterMovie,
    LevelUp,
    MissionClear,
    TreasureClear,
    MovieFailure,
};

class MainResultBackKeyController : public Component {
public:
    void StartUp(const Ref<MainResultSceneController>& controller);
    void ShutDown() { presses_.Dispose(); }

    void SetStatus(MainBackKeyStatus status) { beforeStatus_ = std::exchange(status_, status); }
    void SetStatusBefore() { status_ = beforeStatus_; }

    bool available = false;

private:
    void OnDestroy() override { ShutDown(); }
    void OnBackKey(MainResultSceneController& controller) const;

    MainBackKeyStatus status_ = MainBackKeyStatus::Prepare;
    MainBackKeyStatus beforeStatus_ = MainBackKeyStatus::Prepare;
    Subscription presses_;
};

}  // namespace Zd::Scenes::MainResult
