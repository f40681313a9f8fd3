#pragma once

// Stops game time behind the pause panel, and starts it again after a countdown, which runs on real time.

#include "Common/Prelude.h"
#include "Engine/Animation/Animator.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Main {

class GameController;

class PauseController : public Component {
public:
    // Until the countdown has ended.
    bool IsPaused() const { return pause_; }

    void PauseButtonAction();
    // These two do nothing unless the panel is up and has faded in.
    void ContinueFromPause();
    void ExitFromPause();

private:
    enum class FadeType { pauseFadeIn, pauseFadeOut };

    void Configure(const LayoutNode& node) override { node.Read("restartTimeSprite", restartTimeSprite_); }
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void PauseIfInBackground();
    bool ClosePanel();
    Routine Fade(FadeType type);
    Routine CountDown();
    Routine ShowCount(int count);

    Bound<GameController> game_{this, "renderCamera"};
    Bound<ButtonOnClick> pauseButton_{this, "pauseButton"};
    Bound<ButtonOnClick> continueButton_{this, "continueButton"};
    Bound<ButtonOnClick> exitButton_{this, "exitButton"};
    Bound<Animator> window_{this, "backgroundWindow"};
    Bound<Animator> panel_{this, "pausePanel"};
    Bound<Image> restartTimeObject_{this, "restartTimeObject"};
    // The last of the countdown comes first.
    std::vector<Sprite> restartTimeSprite_;

    bool pause_ = false;
    bool inBackground_ = false;
    float saveTimeScale_ = 1;
    RoutineHandle fade_;
};

}  // namespace Zd::Scenes::Main
