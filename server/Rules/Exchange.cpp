// The exchange shop, where medals buy a limited number of each article in a period.

#include "server/Rules/Items.h"

namespace Server {
namespace {

void Buy(Call& call) {
    const Row key{{"bargain_id", call.request.Int("bargain_id")}, {"bargain_subno", call.request.Int("bargain_subno")}};
    Require(call.catalogue.FirstLive("bargains", {{"id", key.Int("bargain_id")}}), "交換期間が終了しました。");
    const Row& article = call.catalogue["bargain_articles"].Get(key);
    Row& bought = call.Own("user_bargain_articles", key);
    const Number times = call.request.Count("buy_count");
    Require(times >= 1 && bought.Int("buy_count") + times <= article.Int("max_buy_count"));

    Item price = Item::Of(article, "use_");
    Item goods = Item::Of(article, "take_");
    price.count *= times;
    goods.count *= times;
    // The player agreed to what the screen showed, which must still be the offer.
    Require(call.request.Int("use_inventory_total_count") == price.count &&
            call.request.Int("take_inventory_id") == IdOf(goods.kind) &&
            call.request.Int("take_inventory_foreign_id") == goods.id);

    const Cause cause{MasterOf(call.catalogue, goods).Text("name") + "と交換"};
    Pay(call, price, cause);
    Grant(call, goods, cause);
    bought.Add("buy_count", times);
}

const Endpoints endpoints{{"bargain_buy", Buy}};

}  // namespace
}  // namespace Server
