/*
 * Gives the ids and row types in which skills and boosters are expressed. The enumerators stand
 * for row ids in code, as when the skill calculation compares an effect's id with one of them, so
 * they must agree with the table data. Speed levels are keyed by their level and use a plain
 * holder, while the coded rows use a CodedHolder.
 */
#pragma once

// The vocabulary of a run: its speed levels, modes and items, and the triggers and effects of skills and boosters.

#include "API/Table/Holder.h"

namespace Zd::API {

namespace RunModeData {
enum : int { IdNormal = 1, IdFire };
}  // namespace RunModeData

namespace RunItemData {
// Having no item is an id of its own, 1, so a test against zero does not find it.
enum : int { IdNone = 1, IdRocket, IdMagnet };
}  // namespace RunItemData

namespace RunTriggerData {
enum : int {
    // The values count up from here to 26 for IdOnce. A name inserted in the middle would shift
    // all later ids, so add new ones at the end.
    IdInit = 1,
    IdStart,
    IdMunchal,
    IdMunchalNormal,
    IdMunchelSilver,
    IdMunchelGold,
    IdMunchelRainbow,
    IdFlompa,
    IdHeart,
    IdGem,
    IdScore,
    IdDistance,
    IdJump,
    IdDoubleJump,
    IdRoll,
    IdMoveSide,
    IdMoveRight,
    IdMoveLeft,
    IdObjectSide,
    IdSpring,
    IdFire,
    IdRocket,
    IdMagnet,
    IdObjectRoll,
    IdObjectJump,
    IdOnce
};
}  // namespace RunTriggerData

namespace RunEffectData {
enum : int {
    // Some names recur among the triggers with other values: IdScore is 1 here but 11 there. Both
    // are plain ints, so the compiler does not notice a swap.
    IdScore = 1,
    IdStartdashAdd10ms,
    IdRocketAdd10ms,
    IdMagnetAdd10ms,
    IdFireModeAdd10ms,
    IdFireGaugeRiseRate,
    IdFlompaPop,
    IdHeartPop,
    IdGemPop,
    IdSoulAdd,
    IdDoubleJump,
    IdScorePercent,
    IdRocketStart,
    IdMagnetStart
};
}  // namespace RunEffectData

struct RunSpeedEntity : MasterRow<RunSpeedEntity> {
    static constexpr auto table = "run_speed";
    Int level{this, "level", Key};
};

struct RunModeEntity : CodedRow<RunModeEntity> {
    static constexpr auto table = "run_mode";
    String nameShort{this, "name_short"};
};

struct RunItemEntity : CodedRow<RunItemEntity> {
    static constexpr auto table = "run_item";
};

struct RunTriggerEntity : CodedRow<RunTriggerEntity> {
    static constexpr auto table = "run_trigger";
};

struct RunEffectEntity : CodedRow<RunEffectEntity> {
    static constexpr auto table = "run_effect";
    String paramUnit{this, "param_unit"};
    // The skill calculation raises values below 1 to 1, so a zero here leaves the effect value
    // undivided.
    Int paramScale{this, "param_scale"};  // divides a skill's effect value
};

using RunSpeedHolder = Holder<RunSpeedEntity>;
using RunModeHolder = CodedHolder<RunModeEntity>;
using RunItemHolder = CodedHolder<RunItemEntity>;
using RunTriggerHolder = CodedHolder<RunTriggerEntity>;
using RunEffectHolder = CodedHolder<RunEffectEntity>;

namespace APIData {
extern RunSpeedHolder runSpeedHolder;
extern RunModeHolder runModeHolder;
extern RunItemHolder runItemHolder;
extern RunTriggerHolder runTriggerHolder;
extern RunEffectHolder runEffectHolder;
}  // namespace APIData

}  // namespace Zd::API
