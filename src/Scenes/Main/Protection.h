#pragma once

// What keeps a front hit from ending the run: a time of invincibility, and the soul's charges.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class GameController;

class Protection : public Component {
public:
    void StartUp();

    bool invincibleMode() const { return invincibility_.IsRunning(); }
    // Replaces whatever time is left.
    void InvincibleRestart(float seconds);
    void StopInvincibleTimer();

    // The runner is safe on its way down from a ride, and for a while after it has landed.
    void StartFallingFromPastelleRocket();
    void FinishFallingFromPastelleRocket();

    bool isTamberloSoule() const { return tamberloSoul_ != 0; }
    void HitTamberloSoul();
    void ShowTamberloSoul() const;

private:
    Routine StayInvincible(float seconds);

    Bound<GameController> game_{this, "renderCamera"};
    RoutineHandle invincibility_;
    bool fallingFlag_ = false;
    int tamberloSoul_ = 0;
};

}  // namespace Zd::Scenes::Main
