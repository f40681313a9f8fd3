/*
 * Defines the requests and answers that follow a run from the menu to the result screen. The
 * answer to APIRunStart gives the play's id, and the restart, save and reward requests each have a
 * field to send it back. APIRunSave reports the figures of the run and can also be sent before its
 * end. Most of those figures are single fields, while skills use numbered keys and boosters use
 * lists.
 */
#pragma once

// The endpoints that carry one run through the server.

#include "API/Request/APIBase.h"
#include "API/Response/RunSaveResult.h"

namespace Zd::API {

struct APIResponseValuesRunInit : Record {
    Long userRunPlayId{this, "user_run_play_id"};
    // 0 or below: none is offered.
    Int boosterId{this, "booster_id"};
    Int boosterGachaId{this, "booster_gacha_id"};
};

// Asks which booster the run menu offers.
struct APIRunInit : AbstractAPIBaseLogin<"run_init", APIResponseValuesRunInit> {};

struct APIResponseValuesRunStart : Record {
    Long userRunPlayId{this, "user_run_play_id"};
    Long started{this, "started"};
    Int missionGroupId{this, "mission_group_id"};
    Int missionGroupMissionSubno{this, "mission_group_mission_subno"};
    Int missionId{this, "mission_id"};
    Int boosterId{this, "booster_id"};
};

// Opens a play, whose id every later request of the run sends back.
struct APIRunStart : AbstractAPIBaseLogin<"run_start", APIResponseValuesRunStart> {};

// Its EnumConsumeType is separate from the enums of the same name in the lottery requests and
// offers only ad and ball.
struct APIRunRestart : AbstractAPIBaseLogin<"run_restart"> {
    NAMED_MEMBER_ENUM(EnumConsumeType, ad, ball);

    Long userRunPlayId{this, "user_run_play_id"};
    Choice<EnumConsumeType> consumeType{this, "consume_type"};
    // 1 for the first revival of a run.
    Int restartCount{this, "restart_count"};
    Flag developDisableCheckCount{this, "develop_disable_check_count"};
};

struct APIRunSave : AbstractAPIBaseLogin<"run_save", APIResponseValuesRunSave> {
    // Groups the three fields of one skill. It is not a Record itself but hands its owner on to
    // the fields, so they are built on the save request directly. The array below numbers its
    // lines from 1: skills[0] has the keys that begin with "skill_1_" and skills[11] those that
    // begin with "skill_12_", so index i always goes with number i + 1.
    struct SkillLine {
        SkillLine(Record* owner, int number);

        Int skillId;
        Int runTriggerParam;
        Int count;
    };

    // Long here as in the answer to APIRunStart, so the id can be passed on without narrowing.
    Long userRunPlayId{this, "user_run_play_id"};
    // False, with the timing "continue", at a game over that can still be revived.
    Flag runEnd{this, "run_end", true};
    // Plain text and not a Choice like the consume type of a restart, so the compiler does not
    // catch a misspelt timing.
    String saveTiming{this, "save_timing"};
    // With the level bonus, and without.
    Long score{this, "score"};
    Long scoreSubtotal{this, "score_subtotal"};
    Int munchelNormalCount{this, "munchel_normal_count"};
    Int munchelSilverCount{this, "munchel_silver_count"};
    Int munchelGoldCount{this, "munchel_gold_count"};
    Int munchelRainbowCount{this, "munchel_rainbow_count"};
    Int distance{this, "distance"};
    Int flompaCount{this, "flompa_count"};
    Int heartCount{this, "heart_count"};
    Int gemCount{this, "gem_count"};
    Int jumpCount{this, "jump_count"};
    Int doubleJumpCount{this, "double_jump_count"};
    Int rollCount{this, "roll_count"};
    Int moveRightCount{this, "move_right_count"};
    Int moveLeftCount{this, "move_left_count"};
    Int objectSideCount{this, "object_side_count"};
    Int objectRollCount{this, "object_roll_count"};
    Int objectJumpCount{this, "object_jump_count"};
    Int springCount{this, "spring_count"};
    Int fireCount{this, "fire_count"};
    Int rocketCount{this, "rocket_count"};
    Int magnetCount{this, "magnet_count"};
    Int blockGrobbinMunchelNormalCount{this, "block_grobbin_munchel_normal_count"};
    Int blockGrobbinMunchelSilverCount{this, "block_grobbin_munchel_silver_count"};
    Int blockGrobbinMunchelGoldCount{this, "block_grobbin_munchel_gold_count"};
    Int blockGrobbinMunchelRainbowCount{this, "block_grobbin_munchel_rainbow_count"};
    // "skill_1_skill_id" to "skill_12_count".
    SkillLine skills[12] = {{this, 1}, {this, 2}, {this, 3}, {this, 4},  {this, 5},  {this, 6},
                            {this, 7}, {this, 8}, {this, 9}, {this, 10}, {this, 11}, {this, 12}};
    Int lastCourseId{this, "last_course_id"};
    Int lastSpeedLevel{this, "last_speed_level"};
    String lastDamage{this, "last_damage"};
    Int playSecond{this, "play_second"};
    Int soulRecoverCount{this, "soul_recover_count"};
    Int objectCrashCount{this, "object_crash_count"};
    Int invincibleSecond{this, "invincible_second"};
    Int coarseNormalCount{this, "coarse_normal_count"};
    Int coarseFireCount{this, "coarse_fire_count"};
    Int coarseRocketCount{this, "coarse_rocket_count"};
    Int coarseRocketFireCount{this, "coarse_rocket_fire_count"};
    // Boosters travel in four separate lists and not in numbered lines like the skills, so the
    // struct sets no fixed number of them. It does not compare the lengths of the lists either.
    Ints boosterIds{this, "booster_ids"};
    Ints boosterTakeCounts{this, "booster_take_counts"};
    Ints boosterTriggerCounts{this, "booster_trigger_counts"};
    // Longs, while the other three booster lists are Ints, just as the score fields above are Long
    // and the counts are Int.
    Longs boosterScores{this, "booster_scores"};
    Int treasureItemCount{this, "treasure_item_count"};
    String debug{this, "debug"};
};

struct APIResponseValuesRunResultReward : Record {
    Int takeMedal{this, "take_medal"};
};

// The extra medals for the result screen's video.
struct APIRunResultReward : AbstractAPIBaseLogin<"run_result_reward", APIResponseValuesRunResultReward> {
    // The request sends only the play's id; the number of medals comes back as take_medal.
    Long userRunPlayId{this, "user_run_play_id"};
};

}  // namespace Zd::API
