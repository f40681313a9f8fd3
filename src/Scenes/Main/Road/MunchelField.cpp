/*
 * Drives all coins in the roster from one frame callback, first turning them and then moving those
 * under the magnet. The coins keep their own pull state; this class only remembers whether any was
 * flying.
 */
#include "Scenes/Main/Road/MunchelField.h"

#include "Model/MainServerData.h"
#include "Scenes/Main/Road/MunchelController.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(MunchelField);

void MunchelField::Start() {
    player_ = World::Get("PlayerController");
    EveryFrame([this] {
        Turn();
        Pull();
    });
}

void MunchelField::Turn() {
    constexpr int framePerOneMove = 2;
    constexpr float anglePerOneMove = 10;
    // Coins turn 10 degrees on every second frame.
    if (++angleTick_ < framePerOneMove) return;
    angleTick_ = 0;
    for (MunchelController* coin : Roster<MunchelController>::All()) coin->Turn(anglePerOneMove);
}

// A coin that is on its way arrives even if the magnet ends.
void MunchelField::Pull() {
    const bool magnetOn = isMagnetOn && isMagnetOn();
    // The exchange stands first so that the flag is cleared each frame; the loop sets it again
    // while a coin still flies.
    if (!std::exchange(anyPulled_, false) && !magnetOn) return;
    const RunTuning& tuning = *MainServerData::instance();
    const Vector3 player = player_->transform.Position();
    for (MunchelController* coin : Roster<MunchelController>::All()) {
        if (magnetOn && !coin->IsPulled() && coin->IsMagnetDistance(player, tuning.distanceMagnetPull))
            coin->MagnetPower();
        // A coin caught just above passes this test and starts to move in the same frame.
        if (!coin->IsPulled()) continue;
        coin->FlyTo(player, tuning.time2PullMunchel);
        anyPulled_ = true;
    }
}

}  // namespace Zd::Scenes::Main
