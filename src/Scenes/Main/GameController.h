#pragma once

// The life of one run, from the loading screen to the result. It sits on the camera, beside the parts that it is made
// of, and everything else in the scene reaches them through it.

#include "Common/SoundLib.h"
#include "Scenes/Main/CameraController.h"
#include "Scenes/Main/Effects/UfoController.h"
#include "Scenes/Main/FireModeController.h"
#include "Scenes/Main/Hud/RunHud.h"
#include "Scenes/Main/Hud/TreasureEffectManager.h"
#include "Scenes/Main/Pause/MainBackKeyController.h"
#include "Scenes/Main/Pause/PauseController.h"
#include "Scenes/Main/Player/PlayerController.h"
#include "Scenes/Main/PowerUps.h"
#include "Scenes/Main/Protection.h"
#include "Scenes/Main/RevivalFlow.h"
#include "Scenes/Main/Rules/RunScore.h"

namespace Zd::Scenes::Main {

class PastelleRocketCourseController;
class RoadController;

class GameController : public Component {
public:
    // The two ways on from a game over.
    void GameRestart() const;
    void Transition2ResultScene();

    bool isGameStart() const { return isGameStart_; }
    bool isPose() const { return pauseController->IsPaused(); }
    bool fireMode() const { return fireModeController->IsOn(); }
    // Whether coins are pulled.
    bool expirationMagnet() const { return playerController->look->magnetEffect->IsShown(); }

    void StartPastelleRocketCourse() const;
    // Lays the rocket's coins from that far ahead of the runner.
    void LayRocketCourse(float ahead) const;
    void FinishPastelleRocketCourse() const;

    RunTimers timers;
    RunScore score{timers};

    Bound<PlayerController> playerController{this, "PlayerController"};
    Bound<CameraController> cameraController{this, "renderCamera"};
    Bound<PowerUps> powerUps{this, "renderCamera"};
    Bound<Protection> protection{this, "renderCamera"};
    Bound<FireModeController> fireModeController{this, "renderCamera"};
    Bound<MainBackKeyController> mainBackKeyController{this, "renderCamera"};
    Bound<PauseController> pauseController{this, "PauseController"};
    Bound<RevivalFlow> restartController{this, "RestartController", Binding::Optional};
    Bound<UfoController> ufoController{this, "UfoController"};
    Bound<RunHud> hud{this, "Hud"};
    Bound<TreasureEffectManager> treasureEffectManager{this, "TreasureEffectManager"};

private:
    int StartOrder() const override { return -1; }
    void Start() override;
    void SetUp();
    Routine StartTheRun();
    void UpdateProgress();
    void UpdateSpeedGauge() const;
    Routine GameOver();
    bool CanRevive() const;

    Bound<RoadController> normalRoad_{this, "NormalMap"};
    Bound<PastelleRocketCourseController> rocketCourse_{this, "PastelleRocketCourse"};
    Ref<MainServerData> run_ = MainServerData::instance();
    Ref<MainResultData> result_ = MainResultData::instance();
    bool isGameStart_ = false;
    bool isStartDash_ = false;
};

}  // namespace Zd::Scenes::Main
