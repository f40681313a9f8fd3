#pragma once

// The growth curves: rarities, the levels of costumes and companions of each rarity, and the player's levels.

#include "API/Table/Holder.h"

namespace Zd::API {

struct RearityEntity : MasterRow<RearityEntity> {
    static constexpr auto table = "rearity";
    Int rearity{this, "rearity", Key};
    String name{this, "name"};
    Int cosplayMaxLevel{this, "cosplay_max_level"};
    Int cosplayBarterMedal{this, "cosplay_barter_medal"};
    Int cosplayMaxSupporterEquipCount{this, "cosplay_max_supporter_equip_count"};
    Int supporterMaxLevel{this, "supporter_max_level"};
    Int supporterBarterMedal{this, "supporter_barter_medal"};
};

// What it costs to reach a level, and ("next") to leave it.
template <class Self>
struct RearityLevelRow : MasterRow<Self> {
    Int rearity{this, "rearity", Key};
    Int level{this, "level", Key};
    Int characterLevelupCount{this, "character_levelup_count"};
    Int characterLevelupCountNext{this, "character_levelup_count_next"};
    Int characterLevelupMedal{this, "character_levelup_medal"};
    Int characterLevelupMedalNext{this, "character_levelup_medal_next"};
    Int maxCount{this, "max_count", 9999};  // copies that can be held

    // The highest level is its own next, and level 1 its own previous.
    Row<Self> GetNext() const;
    Row<Self> GetPrev() const;
};

struct RearityLevelCosplayEntity : RearityLevelRow<RearityLevelCosplayEntity> {
    static constexpr auto table = "rearity_level_cosplay";
};

struct RearityLevelSupporterEntity : RearityLevelRow<RearityLevelSupporterEntity> {
    static constexpr auto table = "rearity_level_supporter";
};

struct LevelUserEntity : MasterRow<LevelUserEntity> {
    static constexpr auto table = "level_user";
    Int level{this, "level", Key};
    Int userLevelupExp{this, "user_levelup_exp"};
    Int userLevelupExpNext{this, "user_levelup_exp_next"};
    Int userLevelupTotalExp{this, "user_levelup_total_exp"};
    Int userLevelupTotalExpNext{this, "user_levelup_total_exp_next"};  // 0 or less on the last level
    Int userLevelupTakeMedal{this, "user_levelup_take_medal"};
    Int runScoreLevelBonusPercent{this, "run_score_level_bonus_percent"};

    Row<LevelUserEntity> GetNext() const;
    Row<LevelUserEntity> GetPrev() const;
};

using RearityHolder = Holder<RearityEntity>;
using RearityLevelCosplayHolder = Holder<RearityLevelCosplayEntity>;
using RearityLevelSupporterHolder = Holder<RearityLevelSupporterEntity>;
using LevelUserHolder = Holder<LevelUserEntity>;

namespace APIData {
extern RearityHolder rearityHolder;
extern RearityLevelCosplayHolder rearityLevelCosplayHolder;
extern RearityLevelSupporterHolder rearityLevelSupporterHolder;
extern LevelUserHolder levelUserHolder;
}  // namespace APIData

}  // namespace Zd::API
