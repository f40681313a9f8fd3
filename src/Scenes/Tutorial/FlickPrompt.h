#pragma once

// Asks for one flick with an arrow, a finger and a line of text, all of which move while game time stands still.

#include "Engine/Animation/Animator.h"
#include "Scenes/Main/Player/PlayerEvent.h"
#include "Scenes/Tutorial/TutorialInfo.h"

namespace Zd::Scenes::Tutorial {

class PlayerController;

class FlickPrompt : public Component {
public:
    // Shows itself until that flick comes, drops all others, and then has the runner make the move.
    Routine Ask(MoveFingerType type, Ref<PlayerController> player);

private:
    void Configure(const LayoutNode& node) override { node.Read("moveAnimationTime", moveAnimationTime_); }
    Routine FingerFlickAnimationRoutine(Vector2 startPosition, Vector2 endPosition);

    Bound<Main::PlayerEvent> playerEvent{this, "TutorialController"};
    Bound<Object> fingerImage{this, "fingerImage"};
    Bound<Text> instructionsText{this, "instructionsText"};
    float moveAnimationTime_ = 0.1F;
};

}  // namespace Zd::Scenes::Tutorial
