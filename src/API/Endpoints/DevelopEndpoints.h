/*
 * Builds a request type for each develop endpoint from two parts, an endpoint name and a set of
 * body keys, so that no struct has to be written per endpoint. The alias template Develop joins
 * the two, and the key sets come from DevelopKeys. Endpoints that need the same keys share a set:
 * the four mission endpoints use DevelopKeys::Mission, and the play count and run end count
 * endpoints both send run_end_count. The name alone then tells such types apart. The list in
 * DevelopEndpoints.cpp passes the aliases on to the registration object.
 */
#pragma once

// The requests that only a development server answers. Their answers carry tables and events, and no values.

#include "API/Endpoints/DevelopKeys.h"

namespace Zd::API {

// Gives Endpoint the keys first, the name second and void in place of the answer's values. Taking
// the name first here lets Keys be left out: Develop with "develop_message" becomes Endpoint of
// DevelopKeys::None, "develop_message" and void, while "develop_user_level" with
// DevelopKeys::Level puts that set in the place of None. The same name with the same keys is one
// and the same type, so each alias needs a name of its own. The results are aliases and not
// structs, so another header cannot forward-declare them with `struct` and has to include this
// one.
template <EndpointName name, class Keys = DevelopKeys::None>
using Develop = Endpoint<Keys, name, void>;

// Forced answers, which set off the client's ways of failing.
using APIDevelopException = Develop<"develop_exception">;
using APIDevelopForceReload = Develop<"develop_force_reload">;
using APIDevelopHttpStatus = Develop<"develop_http_status", DevelopKeys::Status>;
using APIDevelopMessage = Develop<"develop_message">;
using APIDevelopTimeout = Develop<"develop_timeout">;

// The player's figures.
using APIDevelopUserExp = Develop<"develop_user_exp", DevelopKeys::TotalExp>;
using APIDevelopUserLevel = Develop<"develop_user_level", DevelopKeys::Level>;
using APIDevelopUserMaxDistance = Develop<"develop_user_max_distance", DevelopKeys::MaxDistance>;
using APIDevelopUserMaxScore = Develop<"develop_user_max_score", DevelopKeys::MaxScore>;
using APIDevelopUserPlayCount = Develop<"develop_user_play_count", DevelopKeys::RunEndCount>;
using APIDevelopUserRunClass = Develop<"develop_user_run_class", DevelopKeys::RunClass>;
using APIDevelopUserRunEndCount = Develop<"develop_user_run_end_count", DevelopKeys::RunEndCount>;

// Belongings.
using APIDevelopUserCosplayFull = Develop<"develop_user_cosplay_full", DevelopKeys::LevelAndCount>;
using APIDevelopUserCosplayLevel = Develop<"develop_user_cosplay_level", DevelopKeys::CosplayLevel>;
using APIDevelopUserInventory = Develop<"develop_user_inventory", DevelopKeys::ItemCount>;
using APIDevelopUserInventoryAdd = Develop<"develop_user_inventory_add", DevelopKeys::ItemCountAdd>;
using APIDevelopUserPresentSend = Develop<"develop_user_present_send", DevelopKeys::Present>;
using APIDevelopUserSupporterFull = Develop<"develop_user_supporter_full", DevelopKeys::LevelAndCount>;
using APIDevelopUserSupporterLevel = Develop<"develop_user_supporter_level", DevelopKeys::SupporterLevel>;
using APIDevelopUserUfo = Develop<"develop_user_ufo", DevelopKeys::Ufo>;

// Logins and daily limits.
using APIDevelopAdBonusReset = Develop<"develop_ad_bonus_reset">;
using APIDevelopGachaAdReset = Develop<"develop_gacha_ad_reset">;
using APIDevelopLoginBonusReset = Develop<"develop_login_bonus_reset">;
using APIDevelopLoginBonusTodayReset = Develop<"develop_login_bonus_today_reset">;
using APIDevelopLoginTodayReset = Develop<"develop_login_today_reset">;
using APIDevelopUfoBonusDailyReset = Develop<"develop_ufo_bonus_daily_reset">;
using APIDevelopUserAdBonusReset = Develop<"develop_user_ad_bonus_reset">;
using APIDevelopUserGachaAdReset = Develop<"develop_user_gacha_ad_reset">;
using APIDevelopUserGachaOnceDailyReset = Develop<"develop_user_gacha_once_daily_reset">;
using APIDevelopUserLoginReset = Develop<"develop_user_login_reset">;
using APIDevelopUserTokenReset = Develop<"develop_user_token_reset">;

// Missions, the treasure event and rankings.
using APIDevelopMissionGroupMissionClear = Develop<"develop_mission_group_mission_clear", DevelopKeys::Mission>;
using APIDevelopMissionGroupMissionReset = Develop<"develop_mission_group_mission_reset", DevelopKeys::Mission>;
using APIDevelopUserMissionGroupMissionClear =
    Develop<"develop_user_mission_group_mission_clear", DevelopKeys::Mission>;
using APIDevelopUserMissionGroupMissionReset =
    Develop<"develop_user_mission_group_mission_reset", DevelopKeys::Mission>;
using APIDevelopUserTreasureExtraClear = Develop<"develop_user_treasure_extra_clear", DevelopKeys::TreasureStep>;
using APIDevelopUserTreasureReset = Develop<"develop_user_treasure_reset">;
using APIDevelopUserTreasureTotalClear = Develop<"develop_user_treasure_total_clear", DevelopKeys::TreasureStep>;
using APIDevelopUserRunRanking = Develop<"develop_user_run_ranking", DevelopKeys::Rank>;
using APIDevelopUserRunRankingFix = Develop<"develop_user_run_ranking_fix", DevelopKeys::PeriodAndRank>;
using APIDevelopUserRunRankingFixReset = Develop<"develop_user_run_ranking_fix_reset", DevelopKeys::PeriodAndRank>;
using APIDevelopUserRunRankingReset = Develop<"develop_user_run_ranking_reset", DevelopKeys::Period>;

// Friends.
using APIDevelopFriendDailyTaskReset = Develop<"develop_friend_daily_task_reset", DevelopKeys::FriendTasks>;
using APIDevelopFriendFollowMake = Develop<"develop_friend_follow_make", DevelopKeys::Friend>;
using APIDevelopFriendFollowerMake = Develop<"develop_friend_follower_make", DevelopKeys::Friend>;
using APIDevelopFriendReset = Develop<"develop_friend_reset", DevelopKeys::Followers>;
using APIDevelopFriendUpdate = Develop<"develop_friend_update", DevelopKeys::FriendParts>;

}  // namespace Zd::API
