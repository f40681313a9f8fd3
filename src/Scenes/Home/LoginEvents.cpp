/*
 * Works through a table of one-shot flags, each paired with a function that opens a scene or
 * dialog and returns a task that ends when it closes. The loop takes the first due row, clears its
 * flag, pauses briefly and awaits the row's function before it looks again. The search restarts
 * from the top, so a flag that is raised while something is on show is still found, and the
 * table's order decides which comes first. Most rows go through Show, which can also decline to
 * open its dialog.
 */
#include "Scenes/Home/LoginEvents.h"

#include "API/Master/TreasureTables.h"
#include "Common/AppParmanentData.h"
#include "Common/ResponseEvent.h"
#include "Service/Manager.h"
#include "Service/RequestConnectService.h"
#include "View/Home/LoginEventForms.h"

namespace Zd::Scenes::Home {
namespace {

using namespace View;
using namespace ResponseEvent;

constexpr int pauseFrames = 30;

Task<> LoginEventsOnloadsNewList() {
    // Subscribed before the load is started, so that the unload cannot slip by unnoticed. Any
    // scene's unloading ends the wait: the value of the task is not looked at.
    const Task<Scene> closed = Manager::onUnloadSceneEnd().Next();
    Forget(Manager::LoadSceneAdditive(Scene::News));
    co_await closed;
}

// An event's period can end before its turn comes. It is passed over then.
template <class Form>
Task<> Show(Form form, bool isLive = true) {
    // Ends at once, so the caller's loop simply goes on to the next event; the flag was already
    // cleared and the event is not tried again.
    if (!isLive) co_return;
    // Taken before the dialog exists, for a close that came before the subscription would leave
    // the chain waiting. It ends when all dialogs are closed, including those opened on top of
    // this one.
    const Task<Unit> closed = Manager::Modal::onCloseAll().Next();
    Manager::Modal::Create(std::move(form));
    co_await closed;
}

Task<> LoginEventsOnloadsLoginBonus() {
    return Show(ModalLoginBonusForm{LoginBonus.loginBonusNo});
}

Task<> LoginEventsOnloadsRankingResult() {
    const RunRankingResultRecord& result = RunRankingResult;
    // The form is passed by value and so lives in Show's coroutine frame. That is why these
    // functions can return the task without awaiting it themselves.
    return Show(ModalRankingResultForm{
        .runClassId = result.runRankingResultRunClassId,
        .ranking = result.runRankingResultRanking,
        .hiscore = result.runRankingResultHiscore,
        .rankingName = result.runRankingResultRankingName,
        .takeBallFree = result.runRankingResultTakeBallFree,
        .takeMedal = result.runRankingResultTakeMedal,
        .takeCosplayId = result.runRankingResultTakeCosplayId,
        .takeCosplayCount = result.runRankingResultTakeCosplayCount,
        .takeSupporterId = result.runRankingResultTakeSupporterId,
        .takeSupporterCount = result.runRankingResultTakeSupporterCount,
    });
}

Task<> LoginEventsOnloadsRankingClassDown() {
    return Show(ModalRankingClassDownForm{RunClassDown.runRankingClassDownRunRankingId,
                                          RunClassDown.runRankingClassDownRunClassId});
}

Task<> LoginEventsOnloadsRankingClassUp() {
    return Show(ModalRankingClassUpForm{RunRunClassUp.runRankingClassUpBeforeRunClassId,
                                        RunRunClassUp.runRankingClassUpAfterRunClassId});
}

Task<> LoginEventsOnloadsNextMission() {
    return Show(ModalMissionNewForm{NextMission.missionGroupId, NextMission.missionGroupMissionSubno});
}

template <class Form>
Task<> LoginEventsOnloadsTreasure() {
    // What publish() returns decides here whether the dialog opens.
    return Show(Form{}, APIData::treasureEventHolder.publish());
}

Task<> LoginEventsOnloadsRankingStart() {
    const Row<RunRankingEntity> period = APIData::runRankingHolder.GetActiveOne();
    // Without an active period the row is empty; the form is still built around it, but Show drops
    // it unopened.
    return Show(ModalRankingStartForm{period}, static_cast<bool>(period));
}

constexpr struct LoginEvent {
    // A reference to the global flag itself, so clearing it through the table clears it for all
    // readers.
    bool& isDue;
    // Ends when the player has closed it.
    Task<> (*show)();
    bool raisesMissionAlert = false;
} loginEvents[] = {
    {NewsList.isNewList, LoginEventsOnloadsNewList, true},
    {LoginBonus.isLoginBonus, LoginEventsOnloadsLoginBonus, true},
    {RunRankingResult.isRankingResult, LoginEventsOnloadsRankingResult},
    {RunClassDown.isRankingClassDown, LoginEventsOnloadsRankingClassDown},
    {RunRunClassUp.isRankingClassUp, LoginEventsOnloadsRankingClassUp},
    {NextMission.isNextMission, LoginEventsOnloadsNextMission, true},
    {TreasurEventStart.isTreasurEventStart, LoginEventsOnloadsTreasure<ModalTreasureStartForm>},
    {TreasurEventExtraStart.isTreasurEventExtraStart, LoginEventsOnloadsTreasure<ModalTreasureExtraStartForm>},
    {RunRankingStart.isRankingStart, LoginEventsOnloadsRankingStart},
};

// The flag is cleared on taking, before anything is shown, which is what makes the loop end. With
// the login bonus and the next mission due, the first call returns the bonus, the second the
// mission and the third null.
const LoginEvent* TakeFirstDue() {
    for (const LoginEvent& event : loginEvents) {
        if (std::exchange(event.isDue, false)) return &event;
    }
    return nullptr;
}

}  // namespace

Routine LoginEventsOnloads() {
    while (const LoginEvent* event = TakeFirstDue()) {
        if (event->raisesMissionAlert) AppParmanentData::attentionMissionAlert = true;
        // The connection display brackets the pause of 30 frames before each event, even one that
        // then turns out to be over. It has to end before show(), which may wait for the player.
        Manager::Request::ConnectStart();
        co_await DelayFrames(pauseFrames);
        Manager::Request::ConnectEnd();
        co_await event->show();
    }
}

}  // namespace Zd::Scenes::Home
