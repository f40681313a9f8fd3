/*
 * Shows sentences one after another, typed character by character, each waiting for a tap. A
 * handler run every frame turns the pointer's state into one-frame taps, and the typing and
 * waiting routines only read that flag.
 */
#include "Scenes/Tutorial/NavigationBoard.h"

#include "Engine/Input/Input.h"
#include "Runtime/Strings.h"

namespace Zd::Scenes::Tutorial {

REGISTER_COMPONENT(NavigationBoard);

void NavigationBoard::Awake() {
    EveryFrame([this] {
        NavigationEvent();
        HandAnimatorWithStopTime();
    });
}

void NavigationBoard::NavigationEvent() {
    // Pointer down in frames 1, 2 and 3 gives true, false, false, so a held finger counts once.
    touchEvent_ = Input::IsPointerDown() && !touchedFlag_;
    touchedFlag_ = Input::IsPointerDown();
}

void NavigationBoard::HandAnimatorWithStopTime() {
    constexpr int handAnimationFrame = 60;
    handCurrentFrame_ = handCurrentFrame_ % handAnimationFrame + 1;
    nabiBoardHandAnimator->Play("NabiBoardHandAnimation", static_cast<float>(handCurrentFrame_) / handAnimationFrame);
}

Routine NavigationBoard::NavigationBoardRoutine(std::vector<std::string> naviSentence) {
    // Forgets an earlier press, which could skip the first sentence.
    touchEvent_ = touchedFlag_ = false;
    nabiText->SetText("");
    SetActive(true);
    for (const std::string& sentence : naviSentence) {
        nabiHint->SetActive(false);
        // Lets the tap that ended the last sentence expire; Type would otherwise return at once.
        co_await NextFrame();
        co_await Type(sentence);
        nabiHint->SetActive(true);
        while (!touchEvent_) co_await NextFrame();
    }
    SetActive(false);
}

Routine NavigationBoard::Type(std::string sentence) {
    constexpr int framesPerCharacter = 2;
    nabiText->SetText("");
    // Decoded first, so that a character of several bytes is added whole.
    for (const char32_t character : DecodeUtf8(sentence)) {
        // The flag is left set, so the caller's wait ends on the same tap.
        if (touchEvent_) co_return;
        nabiText->SetText(nabiText->GetText() + EncodeUtf8(character));
        for (int frame = 0; frame < framesPerCharacter && !touchEvent_; ++frame) co_await NextFrame();
    }
}

}  // namespace Zd::Scenes::Tutorial
