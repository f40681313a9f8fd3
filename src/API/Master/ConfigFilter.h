/*
 * Gives settings typed getters, so that a caller needs neither the key's text nor the choice of
 * conversion. The getters go through two private helpers: Live asks configHolder for the row
 * published now, and Variable takes a row of variableHolder by its primary key. Nothing is cached
 * here, so two calls can give different answers when a config row starts or ends in between. A
 * caller that needs one consistent value should keep the result.
 */
#pragma once

// The configs, typed. Each call reads the row that is live now, and throws if there is none.

#include "API/Master/SettingTables.h"

namespace Zd::API {

// The keys that the server may leave out: ask ConfigHolder::IsLive first.
namespace ConfigData {
// The same text that runmenuStart() looks up. The two literals must stay equal, or the check would
// ask about a different row from the one the getter reads.
inline constexpr auto configRunMenuStart = "runmenu_start";
// Each platform has its own key, so finding one live says nothing about the other.
inline constexpr auto adDisableiOS = "ad_disable_ios";
inline constexpr auto adDisableAndroid = "ad_disable_android";
// The underscore is there because friend is a C++ keyword; the key's text has none.
inline constexpr auto friend_ = "friend";
}  // namespace ConfigData

// Has no data members, so the getters depend only on the key and on what the holders contain at
// that moment.
class ConfigFilter {
public:
    // Advertisements
    int adBonusMaxCountPerDay() const { return Live("ad_bonus_max_count_per_day")->dataInt(); }
    int adBonusTakeBallFree() const { return Live("ad_bonus_take_ball_free")->dataInt(); }
    bool adDisableAndroid() const { return Live("ad_disable_android")->dataBool(); }
    // An absent row throws here and does not count as false, so ask for ConfigData::adDisableiOS
    // before calling.
    bool adDisableIos() const { return Live("ad_disable_ios")->dataBool(); }
    int gachaAdIntervalHour() const { return Live("gacha_ad_interval_hour")->dataInt(); }

    // Friends
    bool friend_() const { return Live("friend")->dataBool(); }
    int friendFollowerMaxCount() const { return Live("friend_follower_max_count")->dataInt(); }
    int friendFollowMaxCount() const { return Live("friend_follow_max_count")->dataInt(); }
    int friendReceivedPresentCountMaxDaily() const {
        return Live("friend_received_present_count_max_daily")->dataInt();
    }
    int friendSendPresentCountMaxDaily() const { return Live("friend_send_present_count_max_daily")->dataInt(); }

    // Maintenance
    bool maintenance() const { return Live("maintenance")->dataBool(); }
    Runtime::DateTime maintenanceStart() const { return Live("maintenance_start")->dataDateTime(); }
    // Start, end and message are separate rows with separate lookups: this can throw for a missing
    // end even though maintenance() has just answered.
    Runtime::DateTime maintenanceEnd() const { return Live("maintenance_end")->dataDateTime(); }
    std::string maintenanceMessage() const { return Live("maintenance_message")->dataString(); }
    std::string maintenanceWithoutIps() const { return Live("maintenance_without_ips")->dataString(); }
    bool maintenancePurchase() const { return Live("maintenance_purchase")->dataBool(); }
    std::string maintenancePurchaseMessage() const { return Live("maintenance_purchase_message")->dataString(); }
    std::string zdadminAllowIps() const { return Live("zdadmin_allow_ips")->dataString(); }

    // The account and the application
    int appVersionForceUpdate() const { return Live("app_version_force_update")->dataInt(); }
    // Read as 64 bits, so storing the result in an int could cut it short.
    std::int64_t deviceChangeExpireSec() const { return Live("device_change_expire_sec")->dataLong(); }
    std::int64_t termsPpVersion() const { return Live("terms_pp_version")->dataLong(); }
    std::int64_t termsTosVersion() const { return Live("terms_tos_version")->dataLong(); }
    std::string openingMovieHash() const { return Live("opening_movie_hash")->dataString(); }
    std::string openingMoviePath() const { return Live("opening_movie_path")->dataString(); }
    bool userLoginRunSave() const { return Live("user_login_run_save")->dataBool(); }

    // Home
    int characterNewDisplayDay() const { return Live("character_new_display_day")->dataInt(); }
    int userPresentMaxCount() const { return Live("user_present_max_count")->dataInt(); }
    int userPresentSaveDays() const { return Live("user_present_save_days")->dataInt(); }
    bool ufo() const { return Live("ufo")->dataBool(); }
    int ufoMaxBonusCountDaily() const { return Live("ufo_max_bonus_count_daily")->dataInt(); }
    int ufoMaxCount() const { return Live("ufo_max_count")->dataInt(); }
    bool ufoSchedule() const { return Live("ufo_schedule")->dataBool(); }

    // Runs and rankings
    Runtime::DateTime runmenuStart() const { return Live("runmenu_start")->dataDateTime(); }
    int runMedalDailyMax() const { return Live("run_medal_daily_max")->dataInt(); }
    int runMedalDailyWarning() const { return Live("run_medal_daily_warning")->dataInt(); }
    // Lookup is by text, so the key must match the table's letter for letter, "raking" included.
    int runRankingOutOfRakingNo() const { return Live("run_ranking_out_of_raking_no")->dataInt(); }
    int runRankingRerankingScheduleEveryMinute() const {
        return Live("run_ranking_reranking_schedule_every_minute")->dataInt();
    }
    int runRankingTopUserCount() const { return Live("run_ranking_top_user_count")->dataInt(); }
    int runRankingTopUserCountOtherClass() const { return Live("run_ranking_top_user_count_other_class")->dataInt(); }
    // The raw integer: 15 means a factor of 1.5, which is what the view method below returns.
    // Arithmetic with this value has to do the division by 10 itself.
    int runResultRewardMedalFactor() const { return Live("run_result_reward_medal_factor")->dataInt(); }
    // That factor is in tenths.
    float runResultRewardMedalFactorView() const { return static_cast<float>(runResultRewardMedalFactor()) / 10; }

    // Versions, which are variables
    std::int64_t abVersion() const { return Variable("ab_version")->dataLong(); }
    // Read from the variable table like the other versions, so it does not go through the live-now
    // lookup that the configs use.
    std::int64_t abVersionForceReload() const { return Variable("ab_version_force_reload")->dataLong(); }
    std::int64_t masterVersion() const { return Variable("master_version")->dataLong(); }
    std::int64_t masterVersionForceReload() const { return Variable("master_version_force_reload")->dataLong(); }

private:
    // The getters dereference the result at once and catch nothing, so a failed lookup reaches the
    // getter's caller.
    static Row<ConfigEntity> Live(std::string_view key) { return APIData::configHolder.GetPublishNowByConfig(key); }
    static Row<VariableEntity> Variable(std::string_view key) { return APIData::variableHolder.GetByPrimary(key); }
};

namespace APIData {
// Being inline, this one object is shared by the files that include the header and needs no
// definition in a .cpp. Its getters still depend on the holders, so they are of use only once
// those have been filled.
inline constexpr ConfigFilter configFilter;
}  // namespace APIData

}  // namespace Zd::API
