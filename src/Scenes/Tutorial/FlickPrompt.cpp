/*
 * Asks the player for one flick and makes the runner act on it. A table holds, for each direction,
 * the arrow, the text, the finger's path, the sound and the runner's move. Ask picks the row,
 * shows it, starts the finger as a second routine and polls the player's input once a frame. The
 * matching flick ends the wait, and only then do the sound and the move follow.
 */
#include "Scenes/Tutorial/FlickPrompt.h"

#include "Common/SoundLib.h"
#include "Scenes/Tutorial/PlayerController.h"

namespace Zd::Scenes::Tutorial {
namespace {

using Main::FlickEvent;

struct Prompt {
    FlickEvent flick;
    const char* arrow;
    const char* animation;
    const char* instruction;
    Vector2 fingerStart, fingerEnd;
    void (PlayerController::*move)();
    void (*cue)();
};

// In the order of MoveFingerType, from UpFlick on.
// clang-format off
constexpr Prompt prompts[] = {
    {FlickEvent::Up, "upArrow", "UpArrowAnimation", "上にフリックしよう！", {62, -150}, {62, 75},
     &PlayerController::RequestJumpStatus, SoundLib::JumpSound},
    {FlickEvent::Down, "downArrow", "DownArrowAnimation", "下にフリックしよう！", {62, 105}, {62, -135},
     &PlayerController::RequestSlidingStatus, SoundLib::RollOverSound},
    {FlickEvent::Left, "leftArrow", "LeftArrowAnimation", "左にフリックしよう！", {181, -68}, {-81, -68},
     &PlayerController::RequestLeftRunStatus, SoundLib::LaneMovingSound},
    {FlickEvent::Right, "rightArrow", "RightArrowAnimation", "右にフリックしよう！", {-81, -68}, {166, -68},
     &PlayerController::RequestRightRunStatus, SoundLib::LaneMovingSound},
};
// clang-format on

constexpr int arrowAnimationFrame = 80;

}  // namespace

REGISTER_COMPONENT(FlickPrompt);

Routine FlickPrompt::Ask(MoveFingerType type, Ref<PlayerController> player) {
    // UpFlick is row 0 and RightFlick row 3. Non and Finish have no row, so the caller must sort
    // them out first.
    const Prompt& prompt = At(prompts, static_cast<int>(type) - static_cast<int>(MoveFingerType::UpFlick));
    const Ref<Animator> arrow = GetObject()->Child(prompt.arrow)->GetComponent<Animator>();
    instructionsText->SetText(prompt.instruction);
    SetActive(true);
    arrow->SetActive(true);
    StartRoutine(FingerFlickAnimationRoutine(prompt.fingerStart, prompt.fingerEnd));

    // A flick made before the prompt appeared would otherwise answer it at once.
    playerEvent->ClearFlickEvent();
    for (int frame = 0; playerEvent->GetFlickEvent() != prompt.flick; ++frame) {
        // The arrow is placed by frame count: frame 0 gives 1/80, frame 79 gives 1, and frame 80
        // starts over at 1/80.
        arrow->Play(prompt.animation, static_cast<float>(frame % arrowAnimationFrame + 1) / arrowAnimationFrame);
        co_await NextFrame();
    }

    prompt.cue();
    ((*player).*prompt.move)();
    arrow->SetActive(false);
    SetActive(false);
}

Routine FlickPrompt::FingerFlickAnimationRoutine(Vector2 startPosition, Vector2 endPosition) {
    Transform& finger = fingerImage->transform;
    for (;;) {
        finger.SetAnchoredPosition(startPosition);
        co_await DelayReal(0.1);
        // The loop ends before the mix reaches 1, so the end position is set separately below.
        // With a time of 0 the loop is skipped and nothing is divided by it.
        for (float elapsed = 0; elapsed < moveAnimationTime_; elapsed += Time::step) {
            finger.SetAnchoredPosition(glm::mix(startPosition, endPosition, elapsed / moveAnimationTime_));
            co_await NextFrame();
        }
        finger.SetAnchoredPosition(endPosition);
        co_await DelayReal(0.2);
    }
}

}  // namespace Zd::Scenes::Tutorial
