/*
 * Binds the columns of the player's own `user` row, and of the push settings beside it, to typed
 * members that register themselves with their row by name. `GetLoginUser` is the way in. From that
 * row the ids lead on: `runClassId` and `level` into the master tables, and a costume or companion
 * row to the player's owned copy of it. The age checks and the getters only read columns, so they
 * are as current as the last answer that was applied.
 */
#pragma once

// The player's account. Its row outlives each answer, so screens can watch its fields.

#include "API/Master/LevelTables.h"
#include "API/Master/RankingTables.h"
#include "API/Player/CollectionTables.h"

namespace Zd::API {

struct UserEntity : PlayerRow<UserEntity> {
    static constexpr auto table = "user";
    NAMED_MEMBER_ENUM(CalcTestStatusEnum, Yet, Clear);

    Long id{this, "id", Key};
    // A second number for the player beside `id`. It is not part of the key, so finding a row by
    // it takes a search through `GetByUniqueByPlayerid`.
    Long playerid{this, "playerid"};
    // Columns that act as credentials carry the `Secret` mark: both tokens here, and the device
    // change password and old token further down.
    String token{this, "token", Secret};
    String sessionToken{this, "session_token", Secret};
    String name{this, "name"};
    Date birthday{this, "birthday"};
    Choice<CalcTestStatusEnum> calcTestStatus{this, "calc_test_status"};
    Timestamp calcTestCleared{this, "calc_test_cleared"};
    Int adBonusTodayCount{this, "ad_bonus_today_count"};
    Timestamp adBonusLastTaked{this, "ad_bonus_last_taked"};
    Int level{this, "level", 1};
    Int exp{this, "exp"};  // within the level
    Int totalExp{this, "total_exp"};
    Int runClassId{this, "run_class_id"};
    Long maxScore{this, "max_score"};
    Int maxDistance{this, "max_distance"};
    Int runStartCount{this, "run_start_count"};
    Int runRestartCount{this, "run_restart_count"};
    Int runEndCount{this, "run_end_count"};
    Int bgm{this, "bgm", 5};
    Int se{this, "se", 5};
    Int voice{this, "voice", 5};
    Long appVersion{this, "app_version"};
    Long masterVersion{this, "master_version"};
    Long abVersion{this, "ab_version"};
    Long termsTosVersion{this, "terms_tos_version"};
    Long termsPpVersion{this, "terms_pp_version"};
    Int lastShowdRunRankingId{this, "last_showd_run_ranking_id"};
    Timestamp lastGachaFree{this, "last_gacha_free"};
    Timestamp lastGachaAd{this, "last_gacha_ad"};
    Timestamp lastLogined{this, "last_logined"};
    Timestamp lastNewsShowed{this, "last_news_showed"};
    Timestamp lastAccessed{this, "last_accessed"};
    Int deviceChangePw{this, "device_change_pw", Secret};
    Timestamp deviceChangeStarted{this, "device_change_started"};
    String deviceChangeOldToken{this, "device_change_old_token", Secret};
    Flag runRankingBlack{this, "run_ranking_black"};
    Flag develop{this, "develop"};

    // What the server works out for each answer.
    Int age{this, "age"};
    Int ball{this, "ball"};
    Int ballFree{this, "ball_free"};
    Int ballPaid{this, "ball_paid"};
    Int medal{this, "medal"};
    Int gachaTicket{this, "gacha_ticket"};
    Int dailyRunMedal{this, "daily_run_medal"};
    Int totalPaidThisMonth{this, "total_paid_this_month"};

    // Returns the `ball` column as it stands. It is not summed from `ballFree` and `ballPaid`, so
    // changing one of those alone leaves this result as it was.
    int GetBall() const { return ball; }
    int GetDailyRunMedal() const { return dailyRunMedal; }

    // The bound is strict: a player of 12 is limited and one of 13 is not. An age of 0 counts as
    // limited too.
    bool IsAgeLmitForAd() const { return age < 13; }
    // Has the same bound as the advertisement check but is written out separately, so a change to
    // one leaves the other alone.
    bool IsAgeLimitForPurchase() const { return age < 13; }
    // 19 is still a minor and 20 is not. A player of 12 therefore meets all three age checks at
    // once.
    bool IsMinors() const { return age < 20; }
    bool IsDeviceChangePasswordEnable(std::int64_t limitSeconds) const;

    // When the next free ticket began to recover, and when the advertisement pull opens again.
    Runtime::DateTime GetGachaFreeRecoverStarted() const;
    Runtime::DateTime GetGachaAdEnableDateTime() const;

    Row<RunClassEntity> GetRunClassEntity() const { return APIData::runClassHolder.GetByPrimary(runClassId); }
    // The level itself is the primary key here, so the row found changes as soon as `level` does.
    Row<LevelUserEntity> GetLevelUserEntity() const { return APIData::levelUserHolder.GetByPrimary(level); }
    // An empty row for what the player does not own.
    Row<UserCosplayEntity> GetUserCosplayEntity(const Row<CosplayEntity>& cosplay) const;
    Row<UserSupporterEntity> GetUserSupporterEntity(const Row<SupporterEntity>& supporter) const;
};

// The key is the pair of user and push id, so a player has a separate row, and a separate switch,
// for each push id.
struct UserPushEntity : PlayerRow<UserPushEntity> {
    static constexpr auto table = "user_push";
    Long userId{this, "user_id", Key};
    Int pushId{this, "push_id", Key};
    Flag push{this, "push", true};
};

// Takes the row at index 0 as the logged-in player, so that player's row has to be the first one
// in the table.
struct UserHolder : Holder<UserEntity> {
    // Throws before the first login.
    Row<UserEntity> GetLoginUser() const { return Runtime::At(all.entities, 0); }
    // Nothing here enforces that the number is unique: if two rows shared one, the first in the
    // table would be returned.
    Row<UserEntity> GetByUniqueByPlayerid(std::int64_t playerid) const {
        return FirstWith(&UserEntity::playerid, playerid);
    }
};

using UserPushHolder = Holder<UserPushEntity>;

namespace APIData {
extern UserHolder userHolder;
extern UserPushHolder userPushHolder;
}  // namespace APIData

}  // namespace Zd::API
