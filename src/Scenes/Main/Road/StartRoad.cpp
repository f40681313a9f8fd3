/*
 * Seats up to three companions at random among the four places beside the start, after resetting
 * every place so that those left over show nothing from an earlier call.
 */
#include "Scenes/Main/Road/StartRoad.h"

#include <array>

#include "Runtime/Random.h"
#include "Scenes/Main/Effects/CompanionAnimation.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(StartRoad);

void StartRoad::SetCompanionAnimationData(const std::vector<OtomoInfo::OtomoAnimationInfo>& info, bool fireMode) {
    for (const auto& slot : companionAnimations) slot->GetComponent<CompanionAnimation>()->InitCompanionAnimation();
    if (info.empty()) return;

    const int first = Random::Scenery().Range(0, 2);
    // The first two share the front pair of indices and the third takes one of the other pair:
    // first = 1 gives 1, 0, then 2 or 3. No place is used twice.
    const std::array slots{first, 1 - first, Random::Scenery().Range(2, 4)};
    // They lean back as far as the camera looks down, like the runner.
    const float angleX = World::GetWithTag("MainCamera")->transform.LocalRotation().x;
    for (std::size_t i = 0; i < std::min(info.size(), slots.size()); ++i) {
        const auto& frames = slots[i] % 2 == 1 ? info[i].leftSideTextures : info[i].rightSideTextures;
        const auto companion = companionAnimations[slots[i]]->GetComponent<CompanionAnimation>();
        companion->SetTextureInfo(frames, info[i].animInterval, angleX, fireMode);
    }
}

}  // namespace Zd::Scenes::Main
