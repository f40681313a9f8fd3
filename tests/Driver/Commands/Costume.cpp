// Which costume a run has been given. All costumes name their frames alike, so the pictures themselves are compared.

#include "Common/AnimationInfo.h"
#include "Common/Assets/AssetManager.h"
#include "Driver/Commands/Shell.h"
#include "Model/MainServerData.h"

namespace Driver {
namespace {

using namespace Zd;

std::string FirstFrame(const std::shared_ptr<const CostumeClips>& clips) {
    return At(At(Required(clips).animationInfoList, 0).frames, 0)->Read();
}

const Command checkCostume("check costume", "ID", "Fails unless the run is played with that costume's pictures.",
                           [](Journey& journey, Words& words) {
                               const Layout model = Finish(journey, AssetManager::LoadCosplayGame(words.TakeInt()));
                               if (FirstFrame(AnimationInfo::Of(model)) !=
                                   FirstFrame(MainServerData::instance()->cosplayAnimationInfo)) {
                                   throw JourneyError("The run has another costume.");
                               }
                           });

}  // namespace
}  // namespace Driver
