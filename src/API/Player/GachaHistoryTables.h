/*
 * Describes four tables of pulls: the pulls themselves, the items they gave, the once-a-day pulls
 * and the booster pulls. A pull and its items are tied together by `userGachaHistoryId`, which
 * refers to the `id` of the history row. The once-a-day table works differently: its key contains
 * the day, so the presence of a row is itself the answer to whether the pull was made.
 */
#pragma once

// The player's pulls. Only the once-a-day table is consulted; the others are held.

#include "API/Master/ItemTables.h"

namespace Zd::API {

struct UserGachaHistoryEntity : PlayerRow<UserGachaHistoryEntity> {
    static constexpr auto table = "user_gacha_history";
    NAMED_MEMBER_ENUM(GachaTypeEnum, Normal, OnceDaily, Bundle);

    Long id{this, "id", Key};
    Long userId{this, "user_id"};
    Int gachaId{this, "gacha_id"};
    Choice<GachaTypeEnum> gachaType{this, "gacha_type"};
    // The item that was spent on the pull, with the number spent in the next column. What the pull
    // gave is in the rows of `UserGachaHistoryInventoryEntity`.
    Int usedInventoryId{this, "used_inventory_id"};
    Int usedInventoryCount{this, "used_inventory_count"};
};

struct UserGachaHistoryInventoryEntity : PlayerRow<UserGachaHistoryInventoryEntity> {
    static constexpr auto table = "user_gacha_history_inventory";
    // Together with `takedInventoryId` this is the key, so a pull has one line per item, and
    // several copies of the same item are told by `takedInventoryCount`.
    Long userGachaHistoryId{this, "user_gacha_history_id", Key};
    Long userId{this, "user_id"};
    Int takedInventoryId{this, "taked_inventory_id", Key};
    Int takedInventoryCount{this, "taked_inventory_count"};
};

struct UserGachaOnceDailyEntity : WithItem<PlayerRow<UserGachaOnceDailyEntity>> {
    static constexpr auto table = "user_gacha_once_daily";
    Long userId{this, "user_id", Key};
    Int gachaId{this, "gacha_id", Key};
    // As part of the key, the day gives tomorrow's pull a row of its own instead of replacing
    // today's.
    Date yyyymmdd{this, "yyyymmdd", Key};
};

struct UserBoosterGachaHistoryEntity : PlayerRow<UserBoosterGachaHistoryEntity> {
    static constexpr auto table = "user_booster_gacha_history";
    NAMED_MEMBER_ENUM(BoosterGachaTypeEnum, Single, Ad);
    // Tells what has become of the booster since it was pulled, while `BoosterGachaTypeEnum` tells
    // how it was pulled.
    NAMED_MEMBER_ENUM(StatusEnum, Get, Used, Exchange);

    Long id{this, "id", Key};
    Long userId{this, "user_id"};
    Int boosterGachaId{this, "booster_gacha_id"};
    Int boosterId{this, "booster_id"};
    Choice<BoosterGachaTypeEnum> boosterGachaType{this, "booster_gacha_type"};
    Long userRunPlayId{this, "user_run_play_id"};
    Choice<StatusEnum> status{this, "status"};
    Int usedInventoryId{this, "used_inventory_id"};
    Int usedInventoryCount{this, "used_inventory_count"};
};

// The only holder here with a query of its own, which is why the other three are plain aliases.
struct UserGachaOnceDailyHolder : Holder<UserGachaOnceDailyEntity> {
    // An empty row while today's pull is still open.
    Row<UserGachaOnceDailyEntity> GetByOnceDailyToday(int gachaId) const;
};

using UserGachaHistoryHolder = Holder<UserGachaHistoryEntity>;
using UserGachaHistoryInventoryHolder = Holder<UserGachaHistoryInventoryEntity>;
using UserBoosterGachaHistoryHolder = Holder<UserBoosterGachaHistoryEntity>;

namespace APIData {
extern UserGachaHistoryHolder userGachaHistoryHolder;
extern UserGachaHistoryInventoryHolder userGachaHistoryInventoryHolder;
extern UserGachaOnceDailyHolder userGachaOnceDailyHolder;
extern UserBoosterGachaHistoryHolder userBoosterGachaHistoryHolder;
}  // namespace APIData

}  // namespace Zd::API
