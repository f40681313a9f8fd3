#pragma once

// The runner: its status, and the ways in which the run and its contacts change that. PlayerFlicks.cpp has its answers
// to flicks, and PlayerMotion.cpp its way through a frame.

#include "Scenes/Main/Player/PlayerEvent.h"
#include "Scenes/Main/Player/PlayerLook.h"
#include "Scenes/Main/Rules/HeightTrackingController.h"
#include "Scenes/Main/Rules/JumpMotion.h"
#include "Scenes/Main/Rules/LaneMotion.h"

namespace Zd::Model {
class MainServerData;
}

namespace Zd::Scenes::Main {

class GameController;

class PlayerController : public Component {
public:
    // Of its feet; z is the distance run.
    Vector3 Position() const { return GetTransform().LocalPosition(); }
    PlayerStatus playerStatus() const { return status_; }
    const LaneMotion& lanes() const { return lanes_; }
    LaneInfo currentLane() const { return lanes_.currentLane(); }

    bool IsIdle() const { return status_ == PlayerStatus::Idle; }
    bool IsGameOver() const { return status_ == PlayerStatus::Gameover; }
    bool IsGameOverDamage() const { return status_ == PlayerStatus::GameoverDamage; }
    // None of those three.
    bool IsUnderWay() const { return !IsIdle() && !IsGameOver() && !IsGameOverDamage(); }
    bool IsPastelleRocketStatus() const;

    // Both set it running on the road: in the middle lane, and in the one it was heading for.
    void GameStart();
    void GameRestart();
    void InitializeLane();
    void AdjustPlayerYPosition();
    void SetIdleStatus() { SetStatus(PlayerStatus::Idle); }
    void StartLookBack();
    void ClearPlayerEvent() { flicks_->ClearFlickEvent(); }
    void StartRocketState();
    void FinishRocketState();

    // What contacts do to it.
    void SpringJump() { SetStatus(PlayerStatus::SpringJumpUp); }
    void Dash();
    void BounceBack();
    void ClimbOntoBox();
    void Crash();

    OneShot<> OnPlayerContollerInitializedAsync;
    // When the crash has played to its end.
    Subject<> OnGameOver;
    // The point that the camera follows, in every frame in which the runner moves.
    Subject<Vector3> OnCameraChanged;

    Bound<PlayerLook> look{this, "PlayerController"};
    bool doubleJumping = false;

private:
    void Start() override;
    void SetStatus(PlayerStatus status);
    void EnterStatus();
    void SetJumpStatus();
    void SetX(float x) const { GetTransform().SetLocalPosition({x, Position().y, Position().z}); }
    void SetY(float y) const { GetTransform().SetLocalPosition({Position().x, y, Position().z}); }
    Routine KeepDashing();

    void TakeFlick();
    bool CanPlayerJump() const;
    void Jump();
    void RollOrDive();
    void StartRolling();
    void ChangeLane(int direction);

    void Advance();
    void MoveOn();
    float ForwardSpeed() const;
    void FollowStatus();
    void LandFromJump();
    void LandFromFall();
    bool TouchDown();
    void StartPastelleRocket();
    float CameraHeight() const;
    void WatchIdleness();

    Bound<GameController> game_{this, "renderCamera"};
    Bound<PlayerEvent> flicks_{this, "PlayerController"};
    Bound<GroundProbe> probe_{this, "raycastObject"};
    Ref<Model::MainServerData> run_;

    PlayerStatus status_ = PlayerStatus::Idle;
    LaneMotion lanes_;
    JumpMotion jump_;
    std::optional<FloatLerp> rocketRise_;
    RoutineHandle dash_;
    HeightTrackingController heightTracking_;
    float runPositionY_ = 0;  // the ground that it last ran on
    float idleTime_ = 0;
};

}  // namespace Zd::Scenes::Main
