// The chain of missions that is live now, opened at the first one that is not cleared.

#include "Common/Assets/AssetManager.h"
#include "Common/AsyncTaskExtension.h"
#include "Common/DateTimeExtension.h"
#include "Scenes/SceneBase.h"
#include "UI/Lists/ListInitializer.h"
#include "UI/Lists/ScrollToProgress.h"
#include "View/Mission/MissionItem.h"
#include "View/System/ReloadNotice.h"

namespace Zd::Scenes::Mission {

using MissionItemRecycleScrollSetup = CellList<Row<MissionGroupMissionEntity>, &View::MissionItem::UpdateItem>;

// Shows the live group with its period, text and missions, or the notice that none is live. Either
// way the scene then reports itself ready and plays its voice.
class MissionSceneController : public SceneBase {
    Bound<Object> inPublish{this, "inPublish"};
    Bound<Object> outPublish{this, "outPublish"};
    Bound<Text> textPublish{this, "textPublish"};
    Bound<Text> textExplain{this, "textExplain"};
    Bound<MissionItemRecycleScrollSetup> scrollSetup{this, "scroll"};

    void OnAwake() override { SetUp(Initialize()); }

    Routine Initialize() {
        if (const auto group = APIData::missionGroupHolder.GetActiveOne()) {
            // The art is awaited before ShowGroup fills the list, so the rows are not set up ahead
            // of their pictures.
            co_await WaitForArt(AssetManager::LoadMissionCharacterAll());
            co_await WaitForArt(AssetManager::LoadMissionIconAll());
            co_await ShowGroup(group);
        } else {
            outPublish->SetActive(true);
            // With no group announced either, no timer is set and only the notice stays.
            if (const auto next = APIData::missionGroupHolder.GetNextPublish())
                ReloadCountDownTimer(next->publishStart);
        }
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_101);
    }

    Routine ShowGroup(Row<MissionGroupEntity> group) {
        inPublish->SetActive(true);
        textPublish->SetText(DateTimeExtension::PeriodEndText(group->publishEnd));
        textExplain->SetText(group->comment);
        // The rows must be in the order of subno, because the scroll position below is counted
        // from the top of this list.
        scrollSetup->Show(SortedBy(group->GetMissionGroupMissionEntities(), &MissionGroupMissionEntity::subno));
        ReloadCountDownTimer(group->publishEnd);

        const auto progress = APIData::userMissionGroupMissionHolder.GetUserMissionGroupMissionEntities(group->id);
        // Missions form a chain, so the number of cleared ones is also the index of the first open
        // one: with three cleared, index 3 is the fourth mission. With none cleared the list stays
        // at index 0.
        const auto cleared = std::ranges::count_if(progress, [](const auto& row) { return row->missionClear.Get(); });
        co_await ScrollToProgress(scrollSetup->recycleScrollView(), static_cast<int>(cleared));
    }

    // Serves both cases: the end of the live group, or the start of the next one.
    void ReloadCountDownTimer(DateTime next) { Keep(View::ShowReloadNoticeAt(next, "ミッションが更新されました！")); }
};

REGISTER_COMPONENT(MissionItemRecycleScrollSetup);
REGISTER_COMPONENT(MissionSceneController);

}  // namespace Zd::Scenes::Mission
