#pragma once

// The little fellow who pops out at a side hit, for a runner with the skill for it.

#include "Scenes/Main/Road/PopDisplay.h"

namespace Zd::Scenes::Main {

class FlomMunchelController : public PopDisplay {
public:
    void StartAnimation(double delayTime) { StartRoutine(PopAfter(delayTime)); }
    void FinishFlomAnimation() const { HideAll(); }

private:
    Routine PopAfter(double delayTime);
};

}  // namespace Zd::Scenes::Main
