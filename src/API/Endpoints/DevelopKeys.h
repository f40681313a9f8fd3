/*
 * Defines the sets of body keys that Develop joins to endpoint names. Each set derives from None,
 * directly or through another set, and None is just another name for the token base, so a set adds
 * its fields to those the base holds. Base fields are constructed before the fields of the derived
 * set.
 */
#pragma once

// What the develop endpoints add to the body of a logged-in request. Several of them share each set of keys.

#include "API/Request/APIBase.h"

namespace Zd::API::DevelopKeys {

using None = APIBaseWithTokens;

struct Status : None {
    Int status{this, "status"};
};
struct TotalExp : None {
    Int totalExp{this, "total_exp"};
};
struct Level : None {
    Int level{this, "level"};
};
struct MaxDistance : None {
    Int maxDistance{this, "max_distance"};
};
struct MaxScore : None {
    Long maxScore{this, "max_score"};
};
struct RunEndCount : None {
    Int runEndCount{this, "run_end_count"};
};
struct RunClass : None {
    Int runClassId{this, "run_class_id"};
};
struct LevelAndCount : Level {
    Int count{this, "count"};
};
struct CosplayLevel : Level {
    Int cosplayId{this, "cosplay_id"};
};
struct SupporterLevel : Level {
    Int supporterId{this, "supporter_id"};
};
struct Item : None {
    Int inventoryId{this, "inventory_id"};
    Int inventoryForeignId{this, "inventory_foreign_id"};
};
struct ItemCount : Item {
    Int inventoryCount{this, "inventory_count"};
};
struct ItemCountAdd : Item {
    Int inventoryCountAdd{this, "inventory_count_add"};
};
// Gets inventory_id and inventory_foreign_id from Item and inventory_count from ItemCount, so a
// present is described by four keys in all.
struct Present : ItemCount {
    String comment{this, "comment"};
};
struct Ufo : None {
    Int ufoId{this, "ufo_id"};
    Int count{this, "count"};
    Int activeStartSecond{this, "active_start_second"};
    Int activeIntervalSecond{this, "active_interval_second"};
};
struct Mission : None {
    Int subno{this, "subno"};
};
struct TreasureStep : None {
    Int no{this, "no"};
};
struct Rank : None {
    Long ranking{this, "ranking"};
};
struct Period : None {
    Int runRankingId{this, "run_ranking_id"};
};
// Declares ranking again because deriving from both Rank and Period would put the None base into
// the object twice.
struct PeriodAndRank : Period {
    Long ranking{this, "ranking"};
};
struct Friend : None {
    Long friendUserId{this, "friend_user_id"};
};
struct Followers : None {
    Flag follower{this, "follower", true};
};
struct FriendTasks : None {
    Flag presentSend{this, "present_send", true};
    Flag presentReceive{this, "present_receive", true};
};
// The key present_received differs from present_receive in FriendTasks, so neither set can stand
// in for the other. All four flags start true.
struct FriendParts : None {
    Flag follow{this, "follow", true};
    Flag follower{this, "follower", true};
    Flag presentSend{this, "present_send", true};
    Flag presentReceived{this, "present_received", true};
};

}  // namespace Zd::API::DevelopKeys
