#pragma once

// Covers and uncovers the screen with its object's image, on game time.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class FadeController : public Component {
public:
    // Each replaces a fade that runs, and calls back at once if there is nothing to do.
    void FadeOut(Action callBack = {}) { FadeTo(1, std::move(callBack)); }
    void FadeIn(Action callBack = {}) { FadeTo(0, std::move(callBack)); }
    void SetAlpha(float alpha) const;

private:
    void Awake() override;
    void FadeTo(float alpha, Action callBack);
    Routine Fade(float alpha, Action callBack);

    Ref<Image> fadeImage_;
};

}  // namespace Zd::Scenes::Main
