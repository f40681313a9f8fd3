// What a finished run brings, and the 99 values that say so.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "server/Rules/Collection.h"
#include "server/Rules/Friends.h"
#include "server/Rules/Missions.h"
#include "server/Rules/Ranking.h"
#include "server/Rules/Run.h"
#include "server/Rules/Treasure.h"

namespace Server {
namespace {

// The save numbers its skill lines from 1 to this.
constexpr int skillLines = 12;
// The result has a fixed number of skill and supporter slots. Shorter lists are padded with empty
// rows and longer ones cut, so the same keys are present for every team.
constexpr int skillsShown = 3;
constexpr int supportersShown = 3;
constexpr Number scoreEffectId = 1;

// clang-format off
constexpr std::array echoedCounters{
    "flompa_count", "heart_count", "gem_count", "jump_count", "double_jump_count", "roll_count", "move_right_count",
    "move_left_count", "object_side_count", "object_roll_count", "object_jump_count", "spring_count", "fire_count",
    "rocket_count", "magnet_count"};
// clang-format on

struct Coin {
    // Part of the column names in both the save and the result, as in "munchel_gold_count".
    std::string name;
    // The run setting that holds the score of one coin of this kind.
    const char* scoreSetting;
};
const std::array coins{Coin{"normal", "MunchelScoreNormal"}, Coin{"silver", "MunchelScoreSilver"},
                       Coin{"gold", "MunchelScoreGold"}, Coin{"rainbow", "MunchelScoreRainbow"}};

// Brings a number from the save into the range from 0 to the setting's maximum. Negative values
// become 0.
Number Limited(const Call& call, Number value, const char* setting) {
    return std::clamp<Number>(value, 0, call.catalogue.RunSetting(setting));
}

void EchoCounters(const Row& save, Row& result) {
    for (const char* counter : echoedCounters) result.Set(counter, save.Count(counter));
    result.Set("move_side_count", save.Count("move_left_count") + save.Count("move_right_count"));
    for (const char* key : {"booster_ids", "booster_trigger_counts", "booster_scores"}) {
        const Json& list = save.Value(key);
        // A missing or malformed list is answered as an empty array, so the client gets an array
        // in each case.
        const bool isSound = list.is_array() && std::ranges::all_of(list, &Json::is_number_integer);
        result.Set(key, isSound ? list : Json::array());
    }
}

void CountCoins(const Call& call, const Row& save, Row& result) {
    for (const Coin& coin : coins) {
        const std::string collected = "munchel_" + coin.name;
        const std::string dropped = "block_grobbin_" + collected + "_count";
        const Number count = save.Count(collected + "_count");
        // The score is worked out from the settings, not read from the save: 120 coins at 10 each
        // make 1200. The totals below add up all kinds, and GainMedals later needs
        // `munchel_count`.
        const Number score = count * call.catalogue.RunSetting(coin.scoreSetting);
        result.Set({{collected + "_count", count}, {collected + "_score", score}, {dropped, save.Count(dropped)}});
        result.Add("munchel_count", count);
        result.Add("munchel_score", score);
        result.Add("block_grobbin_munchel_count", save.Count(dropped));
    }
}

// A skill row's trigger or effect value at a level.
Number Grown(const Row& skill, const std::string& param, Number level) {
    // Level 1 gives the initial value. With an initial 10 and 2 per level, level 5 gives 10 + 4 *
    // 2 = 18. Negative growth stops at 0.
    return std::max<Number>(0, skill.Int(param + "_init") + (level - 1) * skill.Int(param + "_lvup"));
}

// One skill can appear in several lines of the save, told apart by their trigger value.
Number TimesUsed(const Row& save, const Row& skill, Number level) {
    Number times = 0;
    for (int line = 1; line <= skillLines; ++line) {
        const std::string prefix = fmt::format("skill_{}_", line);
        if (save.Int(prefix + "skill_id") != skill.Int("skill_id")) continue;
        // Kept even before the trigger is compared, so if no line has the expected trigger value
        // the last line of this skill counts. A skill that is in no line gives 0.
        times = save.Count(prefix + "count");
        if (save.Int(prefix + "run_trigger_param") == Grown(skill, "run_trigger_param", level)) break;
    }
    return times;
}

Number PointsPerUse(const Call& call, const Row& skill, Number level) {
    // Skills with another effect add no score of their own, so their uses are shown with 0 points.
    if (call.catalogue.ById("skills", skill.Int("skill_id")).Int("run_effect_id") != scoreEffectId) return 0;
    const Number scale = call.catalogue.ById("run_effects", scoreEffectId).Int("param_scale");
    // The parameter is stored multiplied by the scale, and the division drops the fraction: 250
    // with a scale of 100 gives 2 points. The lower bound of 1 avoids division by zero.
    return Grown(skill, "run_effect_param", level) / std::max<Number>(1, scale);
}

// An empty `owned` row stands for an empty slot.
void DescribeMember(const Call& call, const Row& save, const Collection& collection, const Row& owned,
                    const std::string& prefix, Row& result) {
    const Number id = owned.Int(collection.Column("id"));
    const Number level = owned.Int("level");
    result.Set({{prefix + "_id", id}, {prefix + "_level", level}});
    Table skills = call.catalogue[collection.skills].Where({{collection.Column("id"), id}});
    // Pads with empty rows or cuts to the fixed number of slots.
    skills.resize(skillsShown);
    for (int no = 1; const Row& skill : skills) {
        // Padding rows have no skill, so they count 0 uses, and with 0 uses PointsPerUse is not
        // called and looks nothing up in the catalogue.
        const Number times = skill.Has("skill_id") ? TimesUsed(save, skill, level) : 0;
        const std::string key = fmt::format("{}_skill_{}_", prefix, no++);
        result.Set({{key + "id", skill.Int("skill_id")},
                    {key + "count", times},
                    {key + "score", times == 0 ? 0 : times * PointsPerUse(call, skill, level)}});
    }
}

void DescribeTeam(Call& call, const Row& save, Row& result) {
    // The player must own the costume being worn, since the row found is used without a check.
    DescribeMember(call, save, cosplays, *cosplays.Find(call, WornCosplayId(call)), "cosplay", result);
    Table team = supporters.Equipped(call);
    // Empty rows fill the free places, and DescribeMember writes them with id and level 0.
    team.resize(supportersShown);
    for (int no = 1; const Row& owned : team) {
        DescribeMember(call, save, supporters, owned, fmt::format("supporter_{}", no++), result);
    }
}

// Reads the level as it is at the time of the call, which is why GainExp asks once before and once
// after the experience is added.
Number BonusPercent(Call& call) {
    return call.catalogue["level_users"]
        .Get({{"level", call.Account().Int("level")}})
        .Int("run_score_level_bonus_percent");
}

void Score(Call& call, const Row& save, Row& result) {
    // Score and subtotal have separate limits. The level bonus is their difference: 1100 over a
    // subtotal of 1000 gives 100, and a subtotal above the score gives 0.
    const Number score = Limited(call, save.Int("score"), "MaxScore");
    const Number subtotal = Limited(call, save.Int("score_subtotal"), "MaxScoreSubTotal");
    result.Set({{"score", score},
                {"score_subtotal", subtotal},
                {"level_bonus_percent", BonusPercent(call)},
                {"level_bonus_score", std::max<Number>(0, score - subtotal)},
                {"distance", Limited(call, save.Int("distance"), "MaxDistance")},
                {"before_hiscore", call.Account().Int("max_score")},
                {"after_hiscore", std::max(score, call.Account().Int("max_score"))}});
}

// The account, the worn costume and the equipped supporters each keep their own bests and run
// count. Runs after Score, which still needs the old best for `before_hiscore`.
void KeepBests(Call& call, const Row& result) {
    const auto keep = [&](Row& row) {
        row.Raise("max_score", result.Int("score"));
        row.Raise("max_distance", result.Int("distance"));
        row.Add("run_end_count", 1);
    };
    keep(call.Account());
    for (const Collection* collection : {&cosplays, &supporters}) {
        for (Row& row : call.player[collection->owned]) {
            if (row.Flag("equipment")) keep(row);
        }
    }
}

void GainExp(Call& call, Row& result) {
    // A setting of 0 would divide by zero. At 100 metres each, a distance of 2500 brings 25
    // experience, before the limit.
    const Number metresEach = std::max<Number>(1, call.catalogue.RunSetting("UserExpDistance"));
    const Number exp = Limited(call, result.Int("distance") / metresEach, "MaxExp");
    // Must be read before SetTotalExp changes the level.
    const Number before = call.Account().Int("level");
    result.Set(
        {{"exp", exp}, {"before_user_level", before}, {"before_run_score_level_bonus_percent", BonusPercent(call)}});
    SetTotalExp(call, call.Account().Int("total_exp") + exp);

    const Number after = call.Account().Int("level");
    Number medals = 0;
    // Pays for each level passed, not only the last: going from 3 to 5 adds the rewards of 4 and
    // 5. Without a new level the sum is 0.
    for (Number level = before + 1; level <= after; ++level) {
        medals += call.catalogue["level_users"].Get({{"level", level}}).Int("user_levelup_take_medal");
    }
    // Granted directly, not through GrantRunMedals, so level rewards neither use up the daily cap
    // nor are cut by it.
    Grant(call, {Kind::Medal, 0, medals}, {"レベルアップのごほうび"});
    result.Set({{"after_user_level", after},
                {"after_run_score_level_bonus_percent", BonusPercent(call)},
                {"user_levelup_take_medal", medals}});
}

void GainMedals(Call& call, Row& result) {
    const Number coinsEach = std::max<Number>(1, call.catalogue.Settings().Int("coins_per_medal"));
    // Whole medals only: 95 coins at 10 each earn 9. This limit is for one run; the daily cap
    // follows, and the result shows what was really granted.
    const Number earned = Limited(call, result.Int("munchel_count") / coinsEach, "MaxMedal");
    result.Set("medal", GrantRunMedals(call, earned, "ランのごほうび"));
}

}  // namespace

// The steps share `result`, and later ones read what earlier ones wrote. Coins must be counted
// before medals are earned from them, and Score must come before KeepBests, which raises the best
// it reports, and before GainExp, which uses the limited distance. Ranking and friends come last,
// with the limited score and the bests from before and after the run.
Row SettleRun(Call& call, const Row& play, const Row& save) {
    Row result;
    EchoCounters(save, result);
    CountCoins(call, save, result);
    DescribeTeam(call, save, result);
    Score(call, save, result);
    KeepBests(call, result);
    GainExp(call, result);
    GainMedals(call, result);
    SettleMission(call, play, result);
    result.Set(CollectTreasure(call, Limited(call, save.Int("treasure_item_count"), "MaxTreasureItem")));
    EnterRanking(call, play.Int("user_run_play_id"), result.Int("score"));
    NoticePassedFriends(call, result.Int("before_hiscore"), result.Int("after_hiscore"));
    return result;
}

Number GrantRunMedals(Call& call, Number medals, const char* comment) {
    Row& today = call.Own("user_run_daily_medals", {{"yyyymmdd", call.Today()}});
    // Each day has its own row, so the count starts again with a new date. The room can be
    // negative if the cap was lowered during the day, and then nothing is granted. With a cap of
    // 100 and 90 already taken, 25 medals become 10.
    const Number room = call.catalogue.Config("run_medal_daily_max") - today.Int("medal");
    const Number allowed = std::max<Number>(0, std::min(medals, room));
    today.Add("medal", allowed);
    Grant(call, {Kind::Medal, 0, allowed}, {comment});
    return allowed;
}

void SetTotalExp(Call& call, Number totalExp) {
    // There is no early exit: each level whose threshold is reached overwrites the one before, so
    // the rows must be in ascending order. `exp` is the part above the threshold. With thresholds
    // 0, 100 and 250, a total of 180 ends on the second row with 80.
    for (const Row& level : call.catalogue["level_users"]) {
        const Number exp = totalExp - level.Int("user_levelup_total_exp");
        if (exp >= 0) call.Account().Set({{"level", level.Int("level")}, {"exp", exp}, {"total_exp", totalExp}});
    }
}

}  // namespace Server
