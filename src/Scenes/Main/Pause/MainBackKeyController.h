#pragma once

// Gives the back key its meaning in each phase of the run.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class GameController;

// In Prepare the key does nothing. The revival sets those from Resurrection on.
NAMED_ENUM(MainBackKeyStatus, Prepare, InGame, Pause, Resurrection, ResurrectionEnabled, ResurrectionShop,
           ResurrectionMovie, MovieFailure, ResurrectionLegal);

class MainBackKeyController : public Component {
public:
    MainBackKeyStatus status = MainBackKeyStatus::Prepare;

private:
    void Start() override;
    void OnBackKey() const;

    Bound<GameController> game_{this, "renderCamera"};
};

}  // namespace Zd::Scenes::Main
