/*
 * Collects four independent records of the player, which share no data with each other. Exchanges,
 * daily medals and ranking entries are keyed by the user plus whatever they are counted by: the
 * article, the day or the ranking. UFOs have an id of their own instead, so the player can have
 * several of the same kind at once.
 */
#pragma once

// The player's exchanges, daily medals and ranking entries, and the UFOs that are on their way.

#include "API/Master/UfoTables.h"

namespace Zd::API {

struct UserBargainArticleEntity : PlayerRow<UserBargainArticleEntity> {
    static constexpr auto table = "user_bargain_article";
    Long userId{this, "user_id", Key};
    Int bargainId{this, "bargain_id", Key};
    Int bargainSubno{this, "bargain_subno", Key};
    // Counts the exchanges of this one article, as the key includes its subno.
    Int buyCount{this, "buy_count"};
};

struct UserRunDailyMedalEntity : PlayerRow<UserRunDailyMedalEntity> {
    static constexpr auto table = "user_run_daily_medal";
    Long userId{this, "user_id", Key};
    Date yyyymmdd{this, "yyyymmdd", Key};
    // One day's medals. The next day has a different key and starts a row of its own.
    Int medal{this, "medal"};
};

// One entry per ranking and user. `runClassId` and `afterRunClassId` are separate columns, so the
// class of the entry is not lost when another follows from it.
struct UserRunRankingEntity : PlayerRow<UserRunRankingEntity> {
    static constexpr auto table = "user_run_ranking";
    Int runRankingId{this, "run_ranking_id", Key};
    Int runClassId{this, "run_class_id"};
    Long userId{this, "user_id", Key};
    Long ranking{this, "ranking"};
    Long hiscore{this, "hiscore"};
    Int cosplayId{this, "cosplay_id"};
    Long userRunPlayId{this, "user_run_play_id"};
    Timestamp recorded{this, "recorded"};
    Int runEndCount{this, "run_end_count"};
    // A flag beside the time in `rankingFixed`, so the state can be read without judging a date.
    Flag rankingFix{this, "ranking_fix"};
    Timestamp rankingFixed{this, "ranking_fixed"};
    Int afterRunClassId{this, "after_run_class_id"};
};

struct UserUfoEntity : WithItem<PlayerRow<UserUfoEntity>> {
    static constexpr auto table = "user_ufo";
    Long id{this, "id", Key};
    Long userId{this, "user_id"};
    Timestamp activeStart{this, "active_start"};
    Int ufoId{this, "ufo_id"};
    Flag bonus{this, "bonus"};  // an advertisement may multiply the item
    Int bonusRate{this, "bonus_rate", 1};

    // The start moment itself counts as active. There is no end to check, so once started a UFO
    // stays active for as long as its row exists.
    bool IsActiveNow() const { return activeStart <= Common::Util::DateTimeNow(); }
    // Depends on the kind of UFO alone; `bonus` and `bonusRate` play no part.
    bool IsSpecialSE() const { return ufoId == UfoData::IdRainbow; }
    Row<UfoEntity> GetUfoEntity() const { return APIData::ufoHolder.GetByPrimary(ufoId); }
};

struct UserBargainArticleHolder : Holder<UserBargainArticleEntity> {
    Row<UserBargainArticleEntity> GetUserBargainArticleEntitie(int bargainId, int bargainSubno) const;
};

using UserRunDailyMedalHolder = Holder<UserRunDailyMedalEntity>;
using UserRunRankingHolder = Holder<UserRunRankingEntity>;
using UserUfoHolder = Holder<UserUfoEntity>;

namespace APIData {
extern UserBargainArticleHolder userBargainArticleHolder;
extern UserRunDailyMedalHolder userRunDailyMedalHolder;
extern UserRunRankingHolder userRunRankingHolder;
extern UserUfoHolder userUfoHolder;
}  // namespace APIData

}  // namespace Zd::API
