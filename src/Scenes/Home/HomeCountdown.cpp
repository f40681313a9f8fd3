/*
 * Notes for each pattern the next moment when something begins or ends, and aims one countdown at
 * the earliest. When a mission or present moment comes, everything is rebuilt and a new countdown
 * starts. A treasure or ranking moment sets isRefreshNoticeModal_ instead, and the check of each
 * frame turns that into a notice once the game is idle. RefreshNoticeModal must have been called
 * for that notice to appear.
 */
#include "Scenes/Home/HomeCountdown.h"

#include "API/Master/RankingTables.h"
#include "API/Master/TreasureTables.h"
#include "API/Player/MissionProgressTables.h"
#include "API/Player/PresentTables.h"
#include "Common/AppParmanentData.h"
#include "Common/CountdownTimer.h"
#include "Service/Manager.h"
#include "Service/OperationBlockerService.h"
#include "Service/RequestConnectService.h"
#include "View/System/ReloadNotice.h"

namespace Zd::Scenes::Home {
namespace {

int RemainingMissions(const MissionGroupEntity& group) {
    const auto played = APIData::userMissionGroupMissionHolder.GetUserMissionGroupMissionEntities(group.id);
    const auto cleared = std::ranges::count_if(played, [](const auto& row) { return row->missionClear.Get(); });
    // With five missions in the group and three cleared, two remain. The floor of zero covers more
    // cleared rows than the group now has.
    return std::max(0, static_cast<int>(std::ssize(group.GetMissionGroupMissionEntities()) - cleared));
}

bool IsIdle() {
    return !OperationBlockerService::isRunning() && !RequestConnectService::isRunning() && !SceneService::isRunning() &&
           !Manager::isSceneAdditive();
}

}  // namespace

void HomeCountdown::RefreshHomeButtons() {
    // Starting from nothing drops the moments of patterns that have no period any more.
    countdownPatternDateTimes_.clear();
    RefreshMission();
    // Fresh news opens by itself, as a login event.
    homeButtons->AttentionNews(false);
    RefreshRanking();
    // Delivers at once, and then whenever the present box changes.
    presents_ = APIData::userPresentHolder.all.RP().Subscribe([this] { RefreshPresents(); });
    RefreshTreasure();
    friendNotice->ViewNotice();
    // Comes last, because it picks from the moments that the calls above have noted.
    MakeCountdownTimer();
}

void HomeCountdown::RefreshMission() {
    const Row<MissionGroupEntity> group = APIData::missionGroupHolder.GetActiveOne();
    if (group) {
        // A running group is watched for its end, otherwise the next one for its start. With
        // neither, missions have no moment and can't set the countdown.
        countdownPatternDateTimes_[CountdownPattern::AttentionMission] = group->publishEnd;
    } else if (const auto next = APIData::missionGroupHolder.GetNextPublish()) {
        countdownPatternDateTimes_[CountdownPattern::AttentionMission] = next->publishStart;
    }
    const int remaining = group ? RemainingMissions(*group) : 0;
    homeButtons->AttentionMission(remaining, AppParmanentData::attentionMissionAlert && remaining > 0);
}

void HomeCountdown::RefreshRanking() {
    if (const auto period = APIData::runRankingHolder.GetActiveOne()) {
        countdownPatternDateTimes_[CountdownPattern::RefreshRanking] = period->rankingFix;
    } else if (const auto next = APIData::runRankingHolder.GetNextPublish()) {
        countdownPatternDateTimes_[CountdownPattern::RefreshRanking] = next->rankingStart;
    }
}

void HomeCountdown::RefreshPresents() {
    const Rows<UserPresentEntity> presents = APIData::userPresentHolder.GetUserPresentEntities();
    homeButtons->AttentionPresent(static_cast<int>(presents.size()));
    // The smallest of an empty range is undefined, so an empty box must leave here.
    if (presents.empty()) return;
    const auto expiry = [](const Row<UserPresentEntity>& present) { return present->OutOfDateTime(); };
    countdownPatternDateTimes_[CountdownPattern::AttentionPresent] = expiry(std::ranges::min(presents, {}, expiry));
}

void HomeCountdown::RefreshTreasure() {
    const Row<TreasureEventEntity> event = APIData::treasureEventHolder.GetActiveOne();
    homeButtons->Treasure(static_cast<bool>(event));
    if (event) {
        countdownPatternDateTimes_[CountdownPattern::RefreshTreasureEvent] = event->publishEnd;
    } else if (const auto next = APIData::treasureEventHolder.GetNextPublish()) {
        countdownPatternDateTimes_[CountdownPattern::RefreshTreasureEvent] = next->publishStart;
    }
}

void HomeCountdown::MakeCountdownTimer() {
    if (countdownPatternDateTimes_.empty()) return;
    // A copy, not a reference into the map: the countdown outlives this call, and a rebuild clears
    // the map.
    const auto earliest =
        *std::ranges::min_element(countdownPatternDateTimes_, {}, [](const auto& entry) { return entry.second; });
    countDownTimerDisposable_ =
        CountdownTimer::CreateCountdownTimer(earliest.second)
            .Subscribe([] {}, [this, pattern = earliest.first] { CountdownPatternFunc(pattern); });
}

void HomeCountdown::CountdownPatternFunc(CountdownPattern pattern) {
    // Must precede the rebuild, in which RefreshMission reads it to decide on the alert.
    if (pattern == CountdownPattern::AttentionMission) AppParmanentData::attentionMissionAlert = true;
    if (NeedsReload(pattern)) {
        // No new countdown starts here, as the notice is to lead to a reload.
        isRefreshNoticeModal_ = true;
    } else {
        RefreshHomeButtons();
    }
    // After a treasure or ranking moment this keeps ValidCountdownTimer from finding the same past
    // moment and asking again.
    countdownPatternDateTimes_.erase(pattern);
}

void HomeCountdown::ValidCountdownTimer() {
    // Has to run before the rebuild, which clears these moments. Past mission and present moments
    // are skipped, since the rebuild alone brings their badges up to date.
    for (const auto& [pattern, moment] : countdownPatternDateTimes_) {
        if (!NeedsReload(pattern) || !Util::IsPastDateTime(moment)) continue;
        isRefreshNoticeModal_ = true;
        AppParmanentData::isRefreshForGameStart = true;
    }
    RefreshHomeButtons();
}

void HomeCountdown::RefreshNoticeModal() {
    EveryFrame([this] {
        // While something else is going on the flag stays set, so the notice is put off and not
        // lost. Clearing it before the notice opens keeps the next frame from opening a second
        // one.
        if (!isRefreshNoticeModal_ || !IsIdle()) return;
        isRefreshNoticeModal_ = false;
        View::ShowReloadNotice();
    });
}

REGISTER_COMPONENT(HomeCountdown);

}  // namespace Zd::Scenes::Home
