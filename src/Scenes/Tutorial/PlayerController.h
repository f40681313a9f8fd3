#pragma once

// The tutorial's runner. It runs by itself, moves only when the script asks it to, and nothing can stop it.

#include "Engine/Physics/BoxCollider.h"
#include "Model/Munchel.h"
#include "Scenes/Main/Effects/CommonEffectController.h"
#include "Scenes/Main/Effects/FlipBookEffects.h"
#include "Scenes/Main/Player/CharacterController.h"
#include "Scenes/Main/Player/PlayerStatus.h"
#include "Scenes/Main/Road/GrobbinBlockController.h"
#include "Scenes/Main/Road/GrobbinController.h"
#include "Scenes/Main/Rules/HeightTrackingController.h"
#include "Scenes/Main/Rules/JumpMotion.h"
#include "Scenes/Main/Rules/LaneMotion.h"

namespace Zd::Scenes::Tutorial {

class PlayerController : public Component {
public:
    // Of its feet.
    Vector3 Position() const { return GetTransform().LocalPosition(); }
    Main::PlayerStatus status() const { return status_; }

    // Sets it running on the road, in the middle lane.
    void GameStart();
    void AlignPlayerYPosition();

    // A move that is not possible changes nothing.
    void RequestJumpStatus();
    void RequestSlidingStatus();
    void RequestLeftRunStatus() { ChangeLane(-1); }
    void RequestRightRunStatus() { ChangeLane(1); }

    // They stop game time, and let it run as before.
    void PausePlayer();
    void PausePlayerCancel() const { Time::SetScale(timeScale_); }

    OneShot<> initializedAsyncSubject;
    // The point that the camera follows.
    Subject<Vector3> trackingCameraSubject;

    // What it touches. A navigation box is reported for as long as the runner is inside it.
    Subject<MunchelKind> onCoin;
    Subject<> onCoinBlock;
    Subject<Ref<Object>> onNavigationBox;

private:
    void Start() override;
    void SetStatus(Main::PlayerStatus status);
    void SetJumpStatus();
    void ChangeLane(int direction);

    void Advance();
    void UpdatePlayerAnimation();
    void LandFromJump();
    bool TouchDown();
    float CameraHeight() const;

    void Touch(Object& touched);
    void TakeCoin(Object& coin, MunchelKind kind);
    void SideCollider();

    Bound<BoxCollider> collider_{this, "PlayerCollider"};
    Bound<Main::GroundProbe> probe_{this, "raycastObject"};
    Bound<Main::AnimationController> animation_{this, "CharacterController"};
    Bound<Main::ShadowProjectorController> shadow_{this, "ShadowProjectorController"};
    Bound<Main::JumpSmokeEfeectController> jumpSmoke_{this, "JumpSmokeEffectController"};
    Bound<Main::GrobbinController> burst_{this, "GrobbinController"};
    Bound<Main::GrobbinBlockController> coinPop_{this, "GrobbinBlockController"};
    Bound<Main::CommonEffectController> pop_{this, "CommonEffectController"};

    Main::PlayerStatus status_ = Main::PlayerStatus::Idle;
    Main::LaneMotion lanes_;
    Main::JumpMotion jump_;
    Main::HeightTrackingController heightTracking_;
    float runPositionY_ = 0;  // the ground that it last ran on
    float timeScale_ = 1;
    bool isKeyTwoHeld_ = false;  // the key 2 shows the pickup's pop, to try it
};

}  // namespace Zd::Scenes::Tutorial
