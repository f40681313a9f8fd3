// The live treasure event's daily, total and extra steps, each tab opened at the player's progress.

#include "API/Player/TreasureProgressTables.h"
#include "Common/Assets/AssetManager.h"
#include "Common/AsyncTaskExtension.h"
#include "Common/DateTimeExtension.h"
#include "Scenes/SceneBase.h"
#include "UI/Lists/ListInitializer.h"
#include "UI/Lists/ScrollToProgress.h"
#include "UI/Widgets/TabPages.h"
#include "View/System/ReloadNotice.h"
#include "View/Treasure/TreasureEventItem.h"

namespace Zd::Scenes::Treasure {

using namespace View;

using TreasureEventItemRecycleScrollSetup = CellList<TreasureStep, &TreasureEventItem::UpdateItem>;

// The steps of one kind.
class TreasureEventTab : public Component {
public:
    // The row is taken by value because the coroutine goes on after waits, when a reference to the
    // caller's variable might no longer hold.
    Task<> Setup(Row<TreasureEventEntity> treasureEvent) {
        const auto progress = TreasureProgress::Of(treasureEvent, eventType_);
        inPublish->SetActive(progress.isStarted);
        // The layout of a tab may leave this object out, so it is tested before use.
        if (outPublish) outPublish->SetActive(!progress.isStarted);
        // A tab that has not started finishes here, with its count, icon and list untouched, and
        // does not hold up the others.
        if (!progress.isStarted) co_return;

        textItemCount->SetText(Format("{0}こ", progress.itemCount));
        ShowWhenLoaded(imageEventItem, AssetManager::LoadTreasureIcon(treasureEvent->id));
        scrollSetup->Show(progress.steps);
        // Comes after Show, because the scroll position depends on the rows being in the list.
        co_await ScrollToProgress(scrollSetup->recycleScrollView(), progress.current);
    }

private:
    // Must come before Setup, which picks the steps by this kind.
    void Configure(const LayoutNode& node) override { node.Read("eventType", eventType_); }

    Bound<Object> inPublish{this, "inPublish"};
    Bound<Object> outPublish{this, "outPublish"};
    Bound<Image> imageEventItem{this, "imageTabItem"};
    Bound<Text> textItemCount{this, "textItemCount"};
    Bound<TreasureEventItemRecycleScrollSetup> scrollSetup{this, "scroll"};
    EventType eventType_ = EventType::Daily;
};

// Opens in one of three ways: a note when no event is live, the tabs when the player has a row for
// the live event, and the reload notice when that row is absent.
class TreasureSceneController : public SceneBase {
    Bound<Object> inReview{this, "inReview"};
    Bound<Object> outReview{this, "outReview"};
    Bound<Text> textPublish{this, "textPublish"};
    Bound<TabPages> tabButtons{this, "tabButtons"};
    BoundList<TreasureEventTab> tabs{this, "tabs"};

    void OnAwake() override { SetUp(Initialize()); }

    Routine Initialize() {
        const auto event = APIData::treasureEventHolder.GetActiveOne();
        // Having no event is a normal outcome: the note is shown, and the loading state ends below
        // as it does for a live event.
        if (!event) {
            outReview->SetActive(true);
        } else if (APIData::userTreasureEventHolder.Contains(ownUserId, event->id)) {
            co_await ShowEvent(event);
        } else {
            // Returns without ending the loading state, so the scene is not opened for play with
            // progress it does not have.
            ShowReloadNotice();
            co_return;
        }
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_185);
    }

    // Awaited by Initialize, so a failure in here or in a tab's Setup also reaches the handling
    // behind SetUp.
    Routine ShowEvent(Row<TreasureEventEntity> event) {
        inReview->SetActive(true);
        textPublish->SetText(DateTimeExtension::PeriodEndText(event->publishEnd));
        // The one wait for the icon: without it the tabs go on, and show it if it still comes.
        co_await WaitForArt(AssetManager::LoadTreasureIcon(event->id));

        std::vector<Task<>> setups;
        for (const Ref<TreasureEventTab>& tab : tabs) setups.push_back(tab->Setup(event));
        // All tabs are awaited together, so the pages open only once every started tab has its
        // rows and its scroll position.
        co_await WhenAll(std::move(setups));
        // The kind's value serves as the page index, so the tab buttons must follow the order of
        // EventType.
        tabButtons->View(static_cast<int>(EventType::Daily));
    }
};

REGISTER_COMPONENT(TreasureEventItemRecycleScrollSetup);
REGISTER_COMPONENT(TreasureEventTab);
REGISTER_COMPONENT(TreasureSceneController);

}  // namespace Zd::Scenes::Treasure
