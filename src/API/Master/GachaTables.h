#pragma once

// The gachas and the booster lottery. The server draws; the client shows what is live and what it costs.

#include "API/Table/Published.h"

namespace Zd::API {

struct GachaEntity : WindowedRow<GachaEntity> {
    static constexpr auto table = "gacha";
    Int id{this, "id", Key};
    Int sort{this, "sort"};
    String name{this, "name"};
    Int inventoryId{this, "inventory_id"};  // what a pull is paid with
    Int singleInventoryCount{this, "single_inventory_count"};
    Int bundleInventoryCount{this, "bundle_inventory_count"};
    Int onceDailyInventoryId{this, "once_daily_inventory_id"};
    Int onceDailySingleInventoryCount{this, "once_daily_single_inventory_count"};

    bool IsGachaFree() const { return inventoryId == 0; }
    bool IsGachaOnceDailySingle() const { return onceDailySingleInventoryCount > 0; }
};

struct GachaArticleEntity : MasterRow<GachaArticleEntity> {
    static constexpr auto table = "gacha_article";
    Int gachaId{this, "gacha_id", Key};
    Int inventoryId{this, "inventory_id", Key};
    Int inventoryForeignId{this, "inventory_foreign_id", Key};
    Int inventoryCount{this, "inventory_count", Key};
    Int rearity{this, "rearity"};
    Flag newable{this, "newable"};
    Flag fontColorRed{this, "font_color_red"};
    Int ratio{this, "ratio"};
};

struct BoosterGachaArticleEntity : MasterRow<BoosterGachaArticleEntity> {
    static constexpr auto table = "booster_gacha_article";
    Int boosterGachaId{this, "booster_gacha_id", Key};
    Int boosterId{this, "booster_id", Key};
    Flag newable{this, "newable"};
    Flag fontColorRed{this, "font_color_red"};
    Int ratio{this, "ratio"};
};

struct BoosterGachaEntity : WindowedRow<BoosterGachaEntity> {
    static constexpr auto table = "booster_gacha";
    Int id{this, "id", Key};
    String name{this, "name"};
    Flag adEnable{this, "ad_enable", true};
    Int inventoryId{this, "inventory_id"};
    Int inventoryCount{this, "inventory_count"};
    Int exchangeInventoryCount{this, "exchange_inventory_count"};  // the price while a booster is already held

    // Its articles, despite the name.
    Rows<BoosterGachaArticleEntity> GetTreasureEventDailyEntities() const;
};

struct GachaHolder : Holder<GachaEntity> {
    // The live gachas, the highest `sort` first.
    Rows<GachaEntity> GetAll() const;
};

using GachaArticleHolder = Holder<GachaArticleEntity>;
using BoosterGachaArticleHolder = Holder<BoosterGachaArticleEntity>;
using BoosterGachaHolder = PublishedHolder<BoosterGachaEntity>;

namespace APIData {
extern GachaHolder gachaHolder;
extern GachaArticleHolder gachaArticleHolder;
extern BoosterGachaArticleHolder boosterGachaArticleHolder;
extern BoosterGachaHolder boosterGachaHolder;
}  // namespace APIData

}  // namespace Zd::API
