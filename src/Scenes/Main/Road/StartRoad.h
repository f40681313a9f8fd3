#pragma once

// The piece of road before the first course, beside which the player's companions cheer.

#include "Common/AnimationInfo.h"

namespace Zd::Scenes::Main {

class StartRoad : public Component {
public:
    void SetCompanionAnimationData(const std::vector<OtomoInfo::OtomoAnimationInfo>& info, bool fireMode);

private:
    // Two pairs; the even ones are on the right.
    BoundList<Object> companionAnimations{this, "companion"};
};

}  // namespace Zd::Scenes::Main
