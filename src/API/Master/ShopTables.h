/*
 * Types the rows of both shops and gives each table its shared holder. An exchange finds its
 * articles by passing its own id to the article holder, which matches it against their bargainId.
 * The exchange row is the windowed one; its articles are plain master rows. Store packs stand
 * apart from this and are found by product code.
 */
#pragma once

// The two shops: the exchange (Bargain), which takes medals, and the store's packs of balls.

#include "API/Table/Published.h"

namespace Zd::API {

struct BargainArticleEntity : MasterRow<BargainArticleEntity> {
    static constexpr auto table = "bargain_article";
    Int bargainId{this, "bargain_id", Key};
    // Numbers an article within its exchange. The key is the pair, so the same number may recur
    // under another bargainId.
    Int bargainSubno{this, "bargain_subno", Key};
    Flag recommend{this, "recommend", true};
    String designCode{this, "design_code"};
    Int useInventoryId{this, "use_inventory_id"};
    Int useInventoryCount{this, "use_inventory_count"};
    Int takeInventoryId{this, "take_inventory_id"};
    Int takeInventoryForeignId{this, "take_inventory_foreign_id"};
    Int takeInventoryCount{this, "take_inventory_count"};
    Int maxBuyCount{this, "max_buy_count"};
};

struct BargainEntity : WindowedRow<BargainEntity> {
    static constexpr auto table = "bargain";
    Int id{this, "id", Key};
    String name{this, "name"};

    // Searches the article holder on each call; the event row itself keeps no list.
    Rows<BargainArticleEntity> GetBargainArticleEntities() const;
};

namespace PaymentData {
enum : int { IdAppleAppStore = 1, IdGooglePlayStore };
}  // namespace PaymentData

struct PaymentEntity : CodedRow<PaymentEntity> {
    static constexpr auto table = "payment";
};

struct PaymentProductEntity : MasterRow<PaymentProductEntity> {
    static constexpr auto table = "payment_product";
    Int id{this, "id", Key};
    String name{this, "name"};
    Int price{this, "price"};  // in yen
    Int takeBallPaid{this, "take_ball_paid"};
    String productCodeAppleAppStore{this, "product_code_apple_app_store"};
    // GetByProductCode searches this column and takes the first match, so a code shared by two
    // packs would reach only one of them.
    String productCodeGooglePlayStore{this, "product_code_google_play_store"};
};

struct BargainArticleHolder : Holder<BargainArticleEntity> {
    Rows<BargainArticleEntity> GetBargainArticleEntities(int bargainId) const;
    // Unlike GetByPrimary, it yields an empty row when there is none.
    Row<BargainArticleEntity> GetBargainArticleEntitie(int bargainId, int bargainSubno) const;
};

struct PaymentProductHolder : Holder<PaymentProductEntity> {
    // Throws for an unknown code, so a returned row needs no test for being empty.
    Row<PaymentProductEntity> GetByProductCode(const std::string& productCode) const;
};

using BargainHolder = PublishedHolder<BargainEntity>;
using PaymentHolder = CodedHolder<PaymentEntity>;

namespace APIData {
extern BargainArticleHolder bargainArticleHolder;
extern BargainHolder bargainHolder;
extern PaymentHolder paymentHolder;
extern PaymentProductHolder paymentProductHolder;
}  // namespace APIData

}  // namespace Zd::API
