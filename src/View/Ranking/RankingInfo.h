#pragma once

// The head of the ranking scene: the period's phase, the player's class and the player's own standing.

#include "API/Endpoints/FriendEndpoints.h"
#include "View/Ranking/RankingClassInfo.h"
#include "View/Ranking/RankingTopItem.h"

namespace Zd::View {

class RankingInfo : public Component {
public:
    void UpdateRanking(const Row<RunRankingEntity>& period, const Row<RunClassEntity>& runClass,
                       const APIResponseValuesRanking& own) const;

private:
    void SetRankingStateInfo(const Row<RunRankingEntity>& period) const;

    Bound<Text> textPeriod{this, "textPeriod"};
    Bound<Text> textExplain{this, "textExplain"};
    Bound<Text> textState{this, "textState"};
    Bound<Text> textStateEnd{this, "textStateEnd"};
    Bound<RankingClassInfo> classInfo{this, "classInfo"};
    Bound<RankingTopItem> ownRow{this, "ownRow"};
};

}  // namespace Zd::View
