#pragma once

// Keeps the home screen's badges current, and one countdown aimed at the next end of a period. A mission group or a
// present that runs out only changes the badges; a new treasure or ranking period sends the player back to the title.

#include <map>

#include "Runtime/DateTime.h"
#include "Scenes/Home/Header/HomeFriendNotice.h"
#include "Scenes/Home/HomeButtons.h"

namespace Zd::Scenes::Home {

class HomeCountdown : public Component {
public:
    // Rebuilds the badges and the moments to wait for, and shows the next friend notice.
    void RefreshHomeButtons();
    // For the return from the background, where no countdown ran.
    void ValidCountdownTimer();
    // From now on, a waiting reload notice opens as soon as nothing else is going on.
    void RefreshNoticeModal();

private:
    // Of two with the same moment, the earlier one here is counted down.
    enum class CountdownPattern { RefreshTreasureEvent, RefreshRanking, AttentionMission, AttentionPresent };

    static bool NeedsReload(CountdownPattern pattern) { return pattern <= CountdownPattern::RefreshRanking; }

    void RefreshMission();
    void RefreshRanking();
    void RefreshPresents();
    void RefreshTreasure();
    void MakeCountdownTimer();
    void CountdownPatternFunc(CountdownPattern pattern);

    Bound<HomeButtons> homeButtons{this, "homeButtons"};
    Bound<HomeFriendNotice> friendNotice{this, "friendNotice"};

    std::map<CountdownPattern, DateTime> countdownPatternDateTimes_;
    Subscription countDownTimerDisposable_;
    Subscription presents_;
    bool isRefreshNoticeModal_ = false;
};

}  // namespace Zd::Scenes::Home
