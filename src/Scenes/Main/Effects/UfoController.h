#pragma once

// The UFO that peeps up behind the runner, at the start and whenever the player is idle, and makes it look back.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class PlayerController;

class UfoController : public Component {
public:
    void StartAnimation();
    // Cuts a visit short.
    void StopUnimation();
    // The runner is busy, and will not look back at this visit.
    void ChangeStatus() { ignoreLookBackAnimation_ = true; }

private:
    void Awake() override { initialPosition_ = GetTransform().LocalPosition().y; }
    Routine Visit();
    Routine MoveTo(float height, float seconds);
    Routine AskToLookBack();

    Bound<PlayerController> player_{this, "PlayerController"};
    float initialPosition_ = 0;
    bool ignoreLookBackAnimation_ = false;
};

}  // namespace Zd::Scenes::Main
