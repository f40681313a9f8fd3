/*
 * Describes the kinds of item and gives other tables a common way to refer to them. The ids in
 * InventoryData are primary keys of the inventory table, so the holder's named getters and
 * WithItem's accessor end in the same lookup. A row type can derive from WithItem to gain the
 * three item columns and that accessor.
 */
#pragma once

// The kinds of item. Everywhere else an item is named by its kind and, for a costume or a companion, a foreign id.

#include "API/Table/Published.h"

namespace Zd::API {

namespace InventoryData {
// These numbers must equal the ids in the table: changing one here alone would make the getters
// below fetch another row.
inline constexpr int IdBall = 1;  // free and paid together
inline constexpr int IdBallFree = 2;
inline constexpr int IdBallPaid = 3;
inline constexpr int IdMedal = 4;
inline constexpr int IdCosplay = 5;
inline constexpr int IdSupporter = 6;
inline constexpr int IdGachaTicket = 7;

// Tests a range, so the three ball ids must stay adjacent: 1, 2 and 3 pass, while 0 and 4, the
// medals, do not.
constexpr bool IsBall(int id) {
    return id >= IdBall && id <= IdBallPaid;
}
}  // namespace InventoryData

struct InventoryEntity : MasterRow<InventoryEntity> {
    static constexpr auto table = "inventory";
    Int id{this, "id", Key};
    String code{this, "code"};
    String name{this, "name"};
    String nameShortAdmin{this, "name_short_admin"};
    Flag saveUserInventory{this, "save_user_inventory", true};
    String foreignTable{this, "foreign_table"};
    String foreignColumn{this, "foreign_column"};
    String foreignParam{this, "foreign_param"};
    Int firstCount{this, "first_count"};
    Int maxCount{this, "max_count"};
    Int maxDisplay{this, "max_display"};
    Int recoverMax{this, "recover_max"};
    Int recoverMinute{this, "recover_minute"};
    Int recoverEventId{this, "recover_event_id"};
    Int gachaArticleSort{this, "gacha_article_sort"};
};

struct InventoryHolder : CodedHolder<InventoryEntity> {
    Row<InventoryEntity> GetBall() const { return GetByPrimary(InventoryData::IdBall); }
    Row<InventoryEntity> GetBallFree() const { return GetByPrimary(InventoryData::IdBallFree); }
    Row<InventoryEntity> GetBallPaid() const { return GetByPrimary(InventoryData::IdBallPaid); }
    Row<InventoryEntity> GetMedals() const { return GetByPrimary(InventoryData::IdMedal); }
    Row<InventoryEntity> GetCosplay() const { return GetByPrimary(InventoryData::IdCosplay); }
    Row<InventoryEntity> GetSupporter() const { return GetByPrimary(InventoryData::IdSupporter); }
    Row<InventoryEntity> GetGachaTicket() const { return GetByPrimary(InventoryData::IdGachaTicket); }
};

namespace APIData {
// Must stay above WithItem: a template looks up a name like this where it is defined, not where it
// is used.
extern InventoryHolder inventoryHolder;
}  // namespace APIData

// Adds to a row the columns of the item that it gives.
template <class Base>
struct WithItem : Base {
    Int inventoryId{this, "inventory_id"};
    Int inventoryForeignId{this, "inventory_foreign_id"};
    Int inventoryCount{this, "inventory_count"};

    // Gives the kind only; which costume or companion is meant remains in inventoryForeignId.
    Row<InventoryEntity> GetInventoryEntity() const { return APIData::inventoryHolder.GetByPrimary(inventoryId); }
};

}  // namespace Zd::API
