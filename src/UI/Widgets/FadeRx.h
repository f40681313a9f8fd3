#pragma once

// Fades the image on its object from one colour to another after a wait, and announces the first end.

#include "Common/Prelude.h"

namespace Zd::UI {

class FadeRxBase : public Component {
public:
    void FadeStart();
    // Ends it at once, during the wait or the fade.
    void FadeSkip();

    OneShot<> OnFinished;

protected:
    // Sets up the colours at the start of each fade. Both begin as the image's own.
    virtual void SetFade() = 0;
    void Fadein() { fromColor_.a = 0; }
    void Fadeout() { toColor_.a = 0; }

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override { fromColor_ = toColor_ = GetComponent<Image>()->color; }
    Routine Fade();
    void FadeEnd();

    float waitTime_ = 1.5F;
    float fadeTime_ = 1;
    Color fromColor_;
    Color toColor_;
};

class FadeoutRx : public FadeRxBase {
    void SetFade() override { Fadeout(); }
};

}  // namespace Zd::UI
