/*
 * Turns the results of a pull into the data that the presentation scene plays from. Each result
 * becomes an entry at once, while its picture is loaded alongside the others and put in when it
 * arrives. The function returns when all pictures are there or the time limit has passed, so an
 * entry may still lack its sprite. The loads share ownership of the data and can finish after
 * that.
 */
#include "Scenes/Gacha/GachaHandOver.h"

#include "API/Player/AccountTable.h"
#include "Common/Assets/AssetManager.h"
#include "Common/AsyncTaskExtension.h"
#include "Common/UserInventoryDetail.h"

namespace Zd::Scenes {
namespace {

constexpr double pictureWaitSeconds = 3;

// The counter lives in a derived type, so the caller, who gets the base as const, does not see it.
struct HandOver : GachaAnimaParametor {
    int picturesAwaited = 0;
};

GachaResultInfo MakeGachaResultInfo(const GachaResultData& result, int diffCount) {
    // Read after the pull, so the count already includes what was won. Taking diffCount off gives
    // the slider's start: 7 owned now with a diffCount of 3 starts at 4.
    const auto owned =
        UserInventoryDetail::Make(APIData::userHolder.GetLoginUser(), result.inventoryId, result.inventoryForeignId);
    return {.sliderMax = owned.levelupCountNext,
            .sliderCounterBefore = owned.count - diffCount,
            .count = result.inventoryCount,
            .name = owned.inventoryDetail.name,
            .level = owned.level,
            .isNew = result.newable,
            .rare = owned.inventoryDetail.rare,
            .barterMedal = result.barterMedal};
}

Task<> AddPicture(std::shared_ptr<HandOver> handOver, int index, GachaResultData result) {
    // Raised before the load is awaited, so the waiting side cannot take a load under way for a
    // finished one. A load that throws never lowers it, and the time limit then ends the wait.
    ++handOver->picturesAwaited;
    Sprite picture = co_await AssetManager::LoadIconDetail(result.inventoryId, result.inventoryForeignId);
    // Found by index, because a reference taken earlier could be left dangling when push_back
    // moves the entries.
    At(handOver->gachaResults, index).sprite = std::move(picture);
    --handOver->picturesAwaited;
}

}  // namespace

Task<std::shared_ptr<const GachaAnimaParametor>> MakeGachaAnimaParametor(std::vector<GachaResultData> results,
                                                                         Model::ConsumeType consumeType) {
    const Model::ConsumeRule& rule = Model::ConsumeRule::Of(consumeType);
    const auto handOver = std::make_shared<HandOver>();
    if (rule.isBundle) handOver->gachaKind = GachaAnimaParametor::GachaKind::Multi;
    if (rule.CostsBalls()) handOver->gachaType = GachaAnimaParametor::GachaType::Premium;
    for (int i = 0; i < std::ssize(results); ++i) {
        // The entry has to exist before AddPicture starts, as a picture that is ready at once is
        // written to it straight away.
        handOver->gachaResults.push_back(MakeGachaResultInfo(At(results, i), CopiesFrom(results, i)));
        Forget(AddPicture(handOver, i, At(results, i)));
    }
    co_await WaitUntilTimer(pictureWaitSeconds, [handOver] { return handOver->picturesAwaited == 0; });
    co_return handOver;
}

}  // namespace Zd::Scenes
