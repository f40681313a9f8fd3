#pragma once

// Base of the scene controllers. A scene that opens while the services are stopped loads Splash instead of starting.
// Input stays blocked, and the loading screen up, until the controller reports the end of its set-up.

#include "Service/Manager.h"

namespace Zd::Scenes {

class SceneBase : public Component {
protected:
    // If this fails, the failure is reported and the scene gives up: an additive one closes, any other opens the
    // dialog that leads back to the title.
    virtual void OnAwake() = 0;

    // Starts a step-wise set-up, which is treated the same way if it fails, and stops when the scene goes.
    void SetUp(Routine routine);

    // For a singly loaded scene, and for an additive one.
    static void SceneInitializeEnd() { Manager::LoadingEnd(); }
    static void SceneAdditiveInitializeEnd() { Manager::LoadingAdditiveEnd(); }

private:
    void Awake() final;
    Routine Supervise(Routine routine);
    void GiveUp() const;
};

}  // namespace Zd::Scenes
