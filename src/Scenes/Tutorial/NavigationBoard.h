#pragma once

// The board that types out the tutorial's sentences. It counts frames, because game time stands still under it.

#include "Common/Prelude.h"
#include "Engine/Animation/Animator.h"

namespace Zd::Scenes::Tutorial {

class NavigationBoard : public Component {
public:
    // Shows itself until the last sentence has been tapped away. A tap during the typing goes straight on.
    Routine NavigationBoardRoutine(std::vector<std::string> naviSentence);

private:
    void Awake() override;
    void NavigationEvent();
    void HandAnimatorWithStopTime();
    Routine Type(std::string sentence);

    Bound<Text> nabiText{this, "nabiText"};
    // Says how to go on. It waits for the end of the sentence, so that it invites nobody to cut that short.
    Bound<Object> nabiHint{this, "nabiHint"};
    Bound<Animator> nabiBoardHandAnimator{this, "nabiBoardHand"};
    // The first is set for one frame by a press; the second keeps a press in the very next frame from counting.
    bool touchEvent_ = false;
    bool touchedFlag_ = false;
    int handCurrentFrame_ = 0;
};

}  // namespace Zd::Scenes::Tutorial
