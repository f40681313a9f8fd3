/*
 * Works out how ranks and prize ranges are worded and grouped, from the prizes of a run class. The
 * limit from OutOfRankingLimit is meant for RankText, where 0 stands for no limit, and the groups
 * from PrizeGroups are what RangeText describes.
 */
#include "View/Ranking/RankingRules.h"

#include "API/Master/ConfigFilter.h"
#include "API/Player/AccountTable.h"

namespace Zd::View::RankingRules {
namespace {

PrizeGroup PrizesOf(int runClassId) {
    return APIData::runClassRankingPrizeInventoryHolder.GetRunClassRankingPrizeInventoryEntities(runClassId);
}

}  // namespace

// A live, nonzero setting wins. Otherwise the limit is the highest starting rank among the prizes
// of the player's class: starts of 1, 11 and 101 give 101, and RankText then words rank 100
// plainly but 101 and beyond as outside 101. Without prizes it is 0.
int OutOfRankingLimit() {
    const bool isSet = APIData::configHolder.IsLive("run_ranking_out_of_raking_no");
    int limit = isSet ? APIData::configFilter.runRankingOutOfRakingNo() : 0;
    if (limit != 0) return limit;
    for (const auto& prize : PrizesOf(APIData::userHolder.GetLoginUser()->runClassId)) {
        limit = std::max(limit, prize->rankingMin.Get());
    }
    return limit;
}

std::string RankText(std::int64_t ranking, int limit) {
    if (ranking == 0) return "ランキング外";
    return limit != 0 && ranking >= limit ? Format("{0}位外", limit) : Format("{0}位", ranking);
}

// Prizes with the same starting rank share a group, and groups keep the order in which their first
// prize appears.
std::vector<PrizeGroup> PrizeGroups(int runClassId) {
    std::vector<PrizeGroup> groups;
    const auto firstRank = [](const PrizeGroup& group) { return group.front()->rankingMin.Get(); };
    for (const auto& prize : PrizesOf(runClassId)) {
        const auto group = std::ranges::find(groups, prize->rankingMin.Get(), firstRank);
        (group == groups.end() ? groups.emplace_back() : *group).push_back(prize);
    }
    return groups;
}

std::string RangeText(const PrizeGroup& group) {
    // Starting from rankingMaxEnd means a range is worded as open-ended only if it reaches at
    // least that far.
    int maxEnd = rankingMaxEnd;
    for (const auto& prize : group) maxEnd = std::max(maxEnd, prize->rankingMax.Get());

    const int min = At(group, 0)->rankingMin;
    const int max = At(group, 0)->rankingMax;
    if (max == maxEnd) return Format("{0}位 〜", min);
    return min == max ? Format("{0}位", min) : Format("{0}位 〜 {1}位", min, max);
}

}  // namespace Zd::View::RankingRules
