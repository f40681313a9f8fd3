/*
 * Fills the shared MainServerData and MainResultData for a run, one awaited step after another, so
 * the first failure ends the chain. The table step runs first because it calls AppStart and
 * Initialize on the two records before anything else is written to them. Costume, companions and
 * treasure follow, each storing what it loaded. The server is asked to start the play only after
 * that, so a missing asset stops the preparation before a play is opened.
 */
#include "Scenes/Main/RunPreparation.h"

#include "API/Endpoints/RunEndpoints.h"
#include "API/Master/RunSettingFilter.h"
#include "API/Master/TreasureTables.h"
#include "API/Player/CollectionTables.h"
#include "API/Player/MissionProgressTables.h"
#include "Common/Assets/AssetManager.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"

namespace Zd::Scenes::Main {

namespace {

template <class Handle>
Task<Handle> Needed(Task<Handle> load, const char* what) {
    // The check needs the finished load. A null handle becomes an exception here, because the
    // callers use the result without testing it.
    const Handle asset = co_await load;
    if (!asset) throw MissingAssetError(Format("The run's {0} could not be loaded.", what));
    co_return asset;
}

Task<> SetCosplayInfo() {
    const int cosplayId = APIData::userCosplayHolder.GetByEquiptment()->cosplayId;
    const Layout model = co_await Needed(AssetManager::LoadCosplayGame(cosplayId), "costume");
    MainServerData::instance()->cosplayAnimationInfo = AnimationInfo::Of(model);
}

Task<> SetOtomoInfo() {
    // Companions load one at a time, and SetOtomoInfo is called once for each. With none equipped
    // the loop does nothing.
    for (const auto& companion : APIData::userSupporterHolder.GetByEquiptmentAll()) {
        const Layout model = co_await Needed(AssetManager::LoadOtomoGame(companion->supporterId), "companion");
        MainServerData::instance()->SetOtomoInfo(OtomoInfo::Of(model));
    }
}

Task<> SetTreasureItem() {
    const auto event = APIData::treasureEventHolder.GetActiveOne();
    // Having no active event is a normal case, and the treasure fields then stay untouched.
    if (!event) co_return;
    const Layout item = co_await Needed(AssetManager::LoadTreasureItem(event->id), "treasure");
    const Sprite icon = co_await Needed(AssetManager::LoadTreasureIcon(event->id), "treasure icon");
    // Both fields are written only after both loads have succeeded, so a failed icon can't leave
    // an item without one.
    MainServerData::instance()->treasureItem = item;
    MainServerData::instance()->treasureIcon = icon;
}

Task<> SetMissionInfo(int missionId, int missionGroupId, int missionGroupMissionSubno) {
    // An id of 0 means a play without a mission. Returning here keeps the key lookups below from
    // running with it.
    if (missionId == 0) co_return;
    const auto mission = APIData::missionHolder.GetByPrimary(missionId);
    const auto goal = APIData::missionGroupMissionHolder.GetByPrimary(missionGroupId, missionGroupMissionSubno);
    const auto challenge = APIData::userMissionGroupMissionHolder.GetCurrentChallengeUserMission();
    // Without a current challenge row the mission starts from a progress of 0.
    const std::int64_t progress = challenge ? challenge->progressCount.Get() : 0;

    const Sprite icon = co_await Needed(AssetManager::LoadMissionIcon(mission->id), "mission icon");
    MainServerData::instance()->SetMissionInfo(static_cast<Common::Mission::MissionId>(missionId), icon, progress,
                                               goal->count);
}

Task<> OpenPlay() {
    const auto response = co_await APIRunStart{}.SendRequest();
    const auto play = response.values;
    const Ref<MainResultData> result = MainResultData::instance();
    // The result scene sends this id back when it claims the medals for a watched video.
    result->userRunPlayId = play->userRunPlayId;
    result->startBooster = play->boosterId;
    result->SetDebugDataToStartBooster();
    co_await SetMissionInfo(play->missionId, play->missionGroupId, play->missionGroupMissionSubno);
}

}  // namespace

void RunPreparation::FillFromTables() {
    MainServerData& run = *MainServerData::instance();
    run.AppStart();
    MainResultData::instance()->Initialize();
    APIData::boosterHolder.SetRandomList();

    for (const auto& [id, value] : SkillConverter::SkillInfoData()) run.SetSkillInfo(id, value);
    const RunSettingFilter& settings = APIData::runSettingFilter;
    run.SetRevivalInfo(settings.restartTotalCount(), settings.restartVideoUseCount(),
                       settings.restartOveluneUseNumber());
}

Task<> RunPreparation::Prepare() {
    FillFromTables();
    co_await SetCosplayInfo();
    co_await SetOtomoInfo();
    co_await SetTreasureItem();
    co_await OpenPlay();
    co_await NextFrame();
}

}  // namespace Zd::Scenes::Main
