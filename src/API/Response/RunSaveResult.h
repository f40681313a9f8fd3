/*
 * Describes a finished run as a flat set of fields that can be mixed into more than one kind of
 * record. Each field registers itself with the record as it is constructed, so the order of
 * declaration is also the order in which the values are written and printed. The member and skill
 * structs only group fields in C++: they are no records themselves, and pass the outer record on
 * as the owner. Record::Read can therefore fill everything here from one map without nesting.
 */
#pragma once

// What the server makes of a finished run. The one set of 99 values serves the answer to a run save, the event for a
// run that was left unfinished, and that event's place on the board.

#include "API/Table/Field.h"

namespace Zd::API {

// The costume or one companion, under keys such as "supporter_1_level" and "supporter_1_skill_2_score".
struct RunSaveMember {
    struct Skill {
        // A field keeps only the pointer to its key, so a key put together from `member` and
        // `number` must outlive the record; LastingKey gives such text.
        Skill(Record* owner, std::string_view member, int number);

        Int id;
        Int count;
        Long score;
    };

    RunSaveMember(Record* owner, std::string_view name);

    Int id;
    Int level;
    // Skill has no default constructor, so the constructor of RunSaveMember must initialise all
    // three, each with the owner.
    Skill skills[3];
};

// `Base` must derive from Record, because the fields pass `this` as their owner. Its own fields
// register first, so if it declared a key that is also used below, FindField would return the one
// in `Base` and the field here would not be filled.
template <class Base>
struct RunSaveResult : Base {
    Int clearMissionGroupId{this, "clear_mission_group_id"};
    Int clearMissionGroupMissionSubno{this, "clear_mission_group_mission_subno"};
    Long missionCount{this, "mission_count"};

    Int beforeUserLevel{this, "before_user_level"};
    Int afterUserLevel{this, "after_user_level"};
    Int beforeRunScoreLevelBonusPercent{this, "before_run_score_level_bonus_percent"};
    Int afterRunScoreLevelBonusPercent{this, "after_run_score_level_bonus_percent"};
    Int userLevelupTakeMedal{this, "user_levelup_take_medal"};
    Long beforeHiscore{this, "before_hiscore"};
    Long afterHiscore{this, "after_hiscore"};
    Int exp{this, "exp"};
    Int medal{this, "medal"};

    Int distance{this, "distance"};
    // With the level bonus, and without.
    Long score{this, "score"};
    Long scoreSubtotal{this, "score_subtotal"};
    Int levelBonusPercent{this, "level_bonus_percent"};
    Long levelBonusScore{this, "level_bonus_score"};

    Int munchelCount{this, "munchel_count"};
    Long munchelScore{this, "munchel_score"};
    Int munchelNormalCount{this, "munchel_normal_count"};
    Long munchelNormalScore{this, "munchel_normal_score"};
    Int munchelSilverCount{this, "munchel_silver_count"};
    Long munchelSilverScore{this, "munchel_silver_score"};
    Int munchelGoldCount{this, "munchel_gold_count"};
    Long munchelGoldScore{this, "munchel_gold_score"};
    Int munchelRainbowCount{this, "munchel_rainbow_count"};
    Long munchelRainbowScore{this, "munchel_rainbow_score"};
    Int blockGrobbinMunchelCount{this, "block_grobbin_munchel_count"};
    Int blockGrobbinMunchelNormalCount{this, "block_grobbin_munchel_normal_count"};
    Int blockGrobbinMunchelSilverCount{this, "block_grobbin_munchel_silver_count"};
    Int blockGrobbinMunchelGoldCount{this, "block_grobbin_munchel_gold_count"};
    Int blockGrobbinMunchelRainbowCount{this, "block_grobbin_munchel_rainbow_count"};

    Int flompaCount{this, "flompa_count"};
    Int heartCount{this, "heart_count"};
    Int gemCount{this, "gem_count"};
    Int jumpCount{this, "jump_count"};
    Int doubleJumpCount{this, "double_jump_count"};
    Int rollCount{this, "roll_count"};
    Int moveSideCount{this, "move_side_count"};
    Int moveRightCount{this, "move_right_count"};
    Int moveLeftCount{this, "move_left_count"};
    Int objectSideCount{this, "object_side_count"};
    Int objectRollCount{this, "object_roll_count"};
    Int objectJumpCount{this, "object_jump_count"};
    Int springCount{this, "spring_count"};
    Int fireCount{this, "fire_count"};
    Int rocketCount{this, "rocket_count"};
    Int magnetCount{this, "magnet_count"};

    RunSaveMember cosplay{this, "cosplay"};
    // The index starts at 0 but the keys at 1: supporters[0] holds "supporter_1". The elements are
    // built in place, as the record keeps the address of each field.
    RunSaveMember supporters[3] = {{this, "supporter_1"}, {this, "supporter_2"}, {this, "supporter_3"}};

    // In printed text a list shows only its size, such as "[3]", so different lists of equal
    // length look the same there.
    Ints boosterIds{this, "booster_ids"};
    Ints boosterTriggerCounts{this, "booster_trigger_counts"};
    Longs boosterScores{this, "booster_scores"};

    Int treasureEventId{this, "treasure_event_id"};
    Ints treasureEventDailyNos{this, "treasure_event_daily_nos"};
    Ints treasureEventTotalNos{this, "treasure_event_total_nos"};
    Int treasureEventExtraNo{this, "treasure_event_extra_no"};
};

using APIResponseValuesRunSave = RunSaveResult<Record>;

}  // namespace Zd::API
