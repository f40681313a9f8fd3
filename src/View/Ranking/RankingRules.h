#pragma once

// How ranks and the groups of prizes are put into words.

#include "API/Master/RankingTables.h"
#include "Common/Prelude.h"

namespace Zd::View::RankingRules {

using PrizeGroup = Rows<RunClassRankingPrizeInventoryEntity>;

// The `rankingMax` of the group that has no end.
inline constexpr int rankingMaxEnd = 999999999;

// From this rank on the player is told only that they are outside; 0 if there is no such limit.
int OutOfRankingLimit();
// "ランキング外", "12位", or from a limit other than 0 on "100位外".
std::string RankText(std::int64_t ranking, int limit = 0);

// The class's prizes by their first rank, in table order.
std::vector<PrizeGroup> PrizeGroups(int runClassId);
// "1位", "2位 〜 10位" or "11位 〜".
std::string RangeText(const PrizeGroup& group);

}  // namespace Zd::View::RankingRules
