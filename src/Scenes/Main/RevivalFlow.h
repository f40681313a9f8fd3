#pragma once

// What the run needs of whoever offers a revival: a component on an object named "RestartController". It answers with
// GameController::GameRestart or Transition2ResultScene, and sets the back key's status meanwhile. In a scene without
// one, every game over leads to the result.

#include "Scenes/Main/Pause/MainBackKeyController.h"

namespace Zd::Scenes::Main {

class RevivalFlow : public Component {
public:
    // The mid-run save has been sent.
    virtual void StartRestartDialog() = 0;
    // In one of the revival's statuses. In ResurrectionShop the shop's dialog is left for this to close.
    virtual void OnBackKey(MainBackKeyStatus status) = 0;
};

}  // namespace Zd::Scenes::Main
