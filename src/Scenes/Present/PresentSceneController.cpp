// The present box: what waits in it until it expires, and the history of what has left it.

#include "Scenes/SceneBase.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "UI/Widgets/TabPages.h"
#include "View/Present/PresentDialogs.h"
#include "View/Present/PresentLists.h"

namespace Zd::Scenes::Present {

using namespace View;

// The present list is drawn from the tables already held, while the history is asked for only when
// its tab is opened and something has changed. Receiving and expiry both mark the history as stale
// and redraw the list.
class PresentSceneController : public SceneBase {
    enum TabType { Present, History };

    Bound<TabPages> tabs{this, "tabs"};
    Bound<ButtonOnClick> buttonReceiveAll{this, "buttonReceiveAll"};
    Bound<PresentItemRecycleScrollSetup> presentScrollSetup{this, "scrollPresent"};
    Bound<PresentHistoryItemRecycleScrollSetup> historyScrollSetup{this, "scrollHistory"};
    Bound<Object> noPresent{this, "noPresent"};
    Bound<Object> noHistory{this, "noHistory"};

    // Something has left the box since the history was last asked for.
    bool isRefreshHistory_ = true;
    // The wait for the earliest expiry. RefreshList replaces it each time, so at most one is
    // pending.
    RoutineHandle expiry_;

    void OnAwake() override {
        // The tab's index is compared with TabType, so the pages in the layout must follow its
        // order.
        Watch(tabs->onTap, [this](int tab) { tab == Present ? RefreshList() : Forget(ShowHistory()); });
        Watch(presentScrollSetup->onReceive, [this](std::int64_t id) { Forget(ReceiveExec(id)); });
        Watch(buttonReceiveAll->onClick, [this] { Forget(ReceiveAllExec()); });
        RefreshList();
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_127);
    }

    void RefreshList() {
        const auto presents = APIData::userPresentHolder.GetUserPresentEntities();
        presentScrollSetup->Show(presents);
        buttonReceiveAll->bInteractable = !presents.empty();
        noPresent->SetActive(presents.empty());
        tabs->View(Present);

        // The old wait was for the previous list's earliest present, which may have been received
        // since.
        expiry_.Stop();
        // The minimum of an empty range is undefined, so this return has to come before the search
        // below.
        if (presents.empty()) return;
        const auto end = [](const Row<UserPresentEntity>& present) { return present->OutOfDateTime(); };
        // Only the earliest end needs a wait. With ends at 12:00, 9:00 and 15:00 it wakes at 9:00,
        // and the redraw then sets up the wait for 12:00.
        expiry_ = StartRoutine(RefreshAt(end(std::ranges::min(presents, {}, end))));
    }

    // It follows the clock that the list is filtered by: a count of whole seconds could end just too soon.
    Routine RefreshAt(DateTime expiry) {
        co_await WaitUntil([expiry] { return Util::DateTimeNow() >= expiry; });
        // RefreshList stops whatever expiry_ holds, which would be this very routine while it
        // still runs. Emptying the handle first prevents that.
        expiry_ = {};
        isRefreshHistory_ = true;
        RefreshList();
    }

    Task<> ShowHistory() {
        if (isRefreshHistory_) {
            co_await APIUserPresent{}.SendRequest();
            if (!IsAlive()) co_return;
            // Cleared only after the answer is in, so a request that fails leaves the flag set and
            // the next tap asks again.
            isRefreshHistory_ = false;
            historyScrollSetup->Show(APIData::userPresentHistoryHolder.all.entities);
            noHistory->SetActive(historyScrollSetup->counts() == 0);
        }
        // The page changes last, when fresh rows are in place or the old ones still hold.
        tabs->View(History);
    }

    Task<> ReceiveExec(std::int64_t userPresentId) {
        APIUserPresentReceive request;
        request.userPresentId = userPresentId;
        const auto values = (co_await request.SendRequest()).values;
        Manager::Modal::Create(ModalPresentReceiveResultForm{values});
        co_await RefreshBehindDialog();
    }

    Task<> ReceiveAllExec() {
        // Locked before the request so that a second tap cannot send another. RefreshList later
        // sets it by whether presents remain.
        buttonReceiveAll->bInteractable = false;
        const auto values = (co_await APIUserPresentReceiveAll{}.SendRequest()).values;
        Manager::Modal::Create(
            ModalPresentReceiveAllResultForm{values->count, values->barterMedal, values->barterMedalDiscarded});
        co_await RefreshBehindDialog();
    }

    Task<> RefreshBehindDialog() {
        constexpr double dialogOpenSeconds = 0.3;
        // Set before the delay, so that opening the history during those 0.3 seconds already asks
        // the server.
        isRefreshHistory_ = true;
        co_await Delay(dialogOpenSeconds);
        // The scene may have closed during the delay, and its list must not be touched then.
        if (IsAlive()) RefreshList();
    }
};

REGISTER_COMPONENT(PresentSceneController);

}  // namespace Zd::Scenes::Present
