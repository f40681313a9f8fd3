#pragma once

// The fire gauge, and the switch to the road above the clouds and back, behind a fade.

#include "Common/Prelude.h"
#include "Scenes/Main/CourseMode.h"

namespace Zd::Scenes::Main {

class FadeController;
class FireModeRoadController;
class GameController;
class RoadController;

class FireModeController : public Component {
public:
    void StartUp();
    bool IsOn() const { return fireModeFlag_; }

    // A coin, and a booster's share of the whole gauge. In fire mode neither counts.
    void GetSweetsItem();
    void GetFiregauge(int percent);

private:
    void Fill(float amount);
    void ShowFireModeGauge() const;
    Routine RunFireMode();
    void FadeAndSwitch();
    void SwitchTo(CourseMode mode);
    void EnterFireRoad();
    void ReturnToNormalRoad() const;

    Bound<GameController> game_{this, "renderCamera"};
    Bound<RoadController> normalRoad_{this, "NormalMap"};
    Bound<FireModeRoadController> fireRoad_{this, "FireModeMap"};
    Bound<FadeController> fade_{this, "FadeController"};

    float valueFireGauge_ = 0;
    bool fireModeFlag_ = false;
    // Follows the flag when the screen is covered.
    CourseMode road_ = CourseMode::ToNormal;
    float saveMapZ_ = 0;
};

}  // namespace Zd::Scenes::Main
