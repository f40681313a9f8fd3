/*
 * Draws boosters by lottery and hands the held one over to a run. The state lives in the status
 * column of the history: a drawn row starts as "get", and becomes "exchange" when another pull
 * replaces it or "used" when UseBooster takes it.
 */
#include "server/Rules/Booster.h"

#include "server/Rules/Items.h"

namespace Server {
namespace {

constexpr auto history = "user_booster_gacha_historys";

// The held booster is the row still marked "get"; null when there is none.
Row* Held(Call& call) {
    return call.player[history].Find({{"status", "get"}});
}

void Pull(Call& call) {
    const Row& gacha = call.catalogue.ById("booster_gachas", call.request.Int("booster_gacha_id"));
    const std::string type = call.request.Text("consume_type");
    Require(call.catalogue.IsLive(gacha), "このガチャは終了しました。");
    Require(type == "single" || (type == "ad" && gacha.Flag("ad_enable", true)));

    Row* held = Held(call);
    const Number exchanged = held ? held->Int("booster_id") : 0;
    // An ad pull is free. Otherwise the price depends on whether a held booster is being replaced.
    const Number cost = type == "ad" ? 0 : gacha.Int(held ? "exchange_inventory_count" : "inventory_count");
    Pay(call, {Kind{gacha.Int("inventory_id")}, 0, cost}, {gacha.Text("name")});
    // Done before the new row is recorded, so that two rows are not marked "get" together.
    if (held) held->Set("status", "exchange");

    const Row key{{"booster_gacha_id", gacha.Int("id")}};
    Row drawn = key;
    drawn.Set("booster_id", call.Draw(call.catalogue["booster_gacha_articles"].Where(key)).Int("booster_id"));
    call.Record(history, drawn)
        .Set({{"id", call.player.NextId()},
              {"booster_gacha_type", type},
              {"status", "get"},
              {"used_inventory_id", gacha.Int("inventory_id")},
              {"used_inventory_count", cost}});
    // Added after Record took its copy, so the replaced booster is in the answer but not in the
    // history.
    drawn.Set("exchange_booster_id", exchanged);
    call.answer.values = drawn;
}

void TellHeld(Call& call) {
    const Row held = Held(call) ? *Held(call) : Row();
    // This only reads, so it must not take the place of the latest state-changing request.
    call.isReplayable = false;
    call.answer.values = Row{{"user_run_play_id", 0},
                             {"booster_id", held.Int("booster_id")},
                             {"booster_gacha_id", held.Int("booster_gacha_id")}};
}

const Endpoints endpoints{{"booster_gacha_pull", Pull}, {"run_init", TellHeld}};

}  // namespace

// The row leaves the "get" status here, so a second call without a new pull returns 0.
Number UseBooster(Call& call, Number playId) {
    Row* held = Held(call);
    if (!held) return 0;
    held->Set({{"status", "used"}, {"user_run_play_id", playId}});
    return held->Int("booster_id");
}

}  // namespace Server
