/*
 * Lists the develop endpoints as template arguments of a single registration object. They are
 * aliases of one template, so writing an alias in the header creates no object and does not enter
 * it here; a new endpoint has to be added to this list as well.
 */
#include "API/Endpoints/DevelopEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

// Const at namespace scope gives this object internal linkage, which is why the other endpoint
// sources can each define their own `registered` without a clash when the program is linked.
const RegisterEndpoints<
    APIDevelopException, APIDevelopForceReload, APIDevelopHttpStatus, APIDevelopMessage, APIDevelopTimeout,
    APIDevelopUserExp, APIDevelopUserLevel, APIDevelopUserMaxDistance, APIDevelopUserMaxScore, APIDevelopUserPlayCount,
    APIDevelopUserRunClass, APIDevelopUserRunEndCount, APIDevelopUserCosplayFull, APIDevelopUserCosplayLevel,
    APIDevelopUserInventory, APIDevelopUserInventoryAdd, APIDevelopUserPresentSend, APIDevelopUserSupporterFull,
    APIDevelopUserSupporterLevel, APIDevelopUserUfo, APIDevelopAdBonusReset, APIDevelopGachaAdReset,
    APIDevelopLoginBonusReset, APIDevelopLoginBonusTodayReset, APIDevelopLoginTodayReset, APIDevelopUfoBonusDailyReset,
    APIDevelopUserAdBonusReset, APIDevelopUserGachaAdReset, APIDevelopUserGachaOnceDailyReset, APIDevelopUserLoginReset,
    APIDevelopUserTokenReset, APIDevelopMissionGroupMissionClear, APIDevelopMissionGroupMissionReset,
    APIDevelopUserMissionGroupMissionClear, APIDevelopUserMissionGroupMissionReset, APIDevelopUserTreasureExtraClear,
    APIDevelopUserTreasureReset, APIDevelopUserTreasureTotalClear, APIDevelopUserRunRanking,
    APIDevelopUserRunRankingFix, APIDevelopUserRunRankingFixReset, APIDevelopUserRunRankingReset,
    APIDevelopFriendDailyTaskReset, APIDevelopFriendFollowMake, APIDevelopFriendFollowerMake, APIDevelopFriendReset,
    APIDevelopFriendUpdate>
    registered;

}  // namespace Zd::API
