/*
 * Runs a fade as one routine: set the colours, wait, blend, finish. FadeSkip cuts it short, and
 * both ways end in FadeEnd.
 */
#include "UI/Widgets/FadeRx.h"

namespace Zd::UI {

REGISTER_COMPONENT(FadeoutRx);

void FadeRxBase::Configure(const LayoutNode& node) {
    node.Read("waitTime", waitTime_);
    node.Read("fadeTime", fadeTime_);
}

void FadeRxBase::FadeStart() {
    // An older fade must stop first, or two routines would write the colour in turn.
    StopAllRoutines();
    StartRoutine(Fade());
}

void FadeRxBase::FadeSkip() {
    StopAllRoutines();
    FadeEnd();
}

Routine FadeRxBase::Fade() {
    SetFade();
    co_await Delay(waitTime_);
    for (float elapsed = 0; elapsed < fadeTime_; elapsed += Time::Delta()) {
        GetComponent<Image>()->color = Lerp(fromColor_, toColor_, elapsed / fadeTime_);
        co_await NextFrame();
    }
    FadeEnd();
}

void FadeRxBase::FadeEnd() {
    // The blend stops before its ratio reaches 1, so the exact end colour is set here.
    GetComponent<Image>()->color = toColor_;
    OnFinished.Fire();
}

}  // namespace Zd::UI
