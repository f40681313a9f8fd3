// The develop endpoints that provoke errors, and those that set the player's figures and belongings.

#include "server/Rules/Collection.h"
#include "server/Rules/Presents.h"
#include "server/Rules/Run.h"
#include "server/Rules/Ufo.h"

namespace Server {
namespace {

// The most UFOs that one request can schedule, whatever count it asks for.
constexpr Number mostUfos = 20;

void AnswerWithStatus(Call& call) {
    const Number status = call.request.Int("status");
    // Anything outside 200 to 599 is answered with 400.
    call.answer.status = status >= 200 && status <= 599 ? static_cast<int>(status) : 400;
}

// Copies a field of the request to the account's column of the same name.
Rule SetFigure(const char* key) {
    // The rule keeps the pointer itself, so `key` must live as long as the registry, as a string
    // literal does.
    return [key](Call& call) { call.Account().Set(key, call.request.Count(key)); };
}

void SetMaxScore(Call& call) {
    call.Account().Set("max_score", std::max<Number>(0, call.request.Int("max_score")));
}

void SetLevel(Call& call) {
    // The level is not written directly. The experience in that level's row goes through
    // SetTotalExp, the same way as "develop_user_exp".
    SetTotalExp(
        call, call.catalogue["level_users"].Get({{"level", call.request.Int("level")}}).Int("user_levelup_total_exp"));
}

void SetRunClass(Call& call) {
    call.Account().Set("run_class_id", call.catalogue.ById("run_classs", call.request.Int("run_class_id")).Int("id"));
}

// Changes a balance through Pay and Grant rather than by writing it. The sign of `change` picks
// between them, and the count that came with the item is overwritten.
void MoveBalance(Call& call, Item item, Number change) {
    const Cause cause{"デバッグ"};
    // A payment is cut to what the player has: -50 with a balance of 30 pays 30. A single grant
    // stops at 100'000'000.
    item.count = std::min(std::abs(change), change < 0 ? Balance(call, item.kind, item.id) : Number{100'000'000});
    // Both branches of the conditional must have the same type, so Grant's result is discarded to
    // match Pay.
    change < 0 ? Pay(call, item, cause) : static_cast<void>(Grant(call, item, cause));
}

void SetItem(Call& call) {
    const Item item = Item::Of(call.request);
    // The request gives the wanted balance, so only the difference moves: 12 wanted with 30 held
    // pays 18.
    MoveBalance(call, item, item.count - Balance(call, item.kind, item.id));
}

void AddItem(Call& call) {
    MoveBalance(call, Item::Of(call.request), call.request.Int("inventory_count_add"));
}

Row& OwnAtLevel(Call& call, const Collection& collection, Number id) {
    // A level of 0 becomes 1, and one that is too high becomes the highest for this item's rarity.
    const Number level = std::clamp<Number>(call.request.Int("level"), 1, collection.MaxLevel(call, id));
    Row& row = collection.Own(call, id);
    row.Set("level", level);
    return row;
}

Rule SetMemberLevel(const Collection& collection) {
    // Captured by reference, which holds because the collections are namespace constants that last
    // as long as the program.
    return [&collection](Call& call) { OwnAtLevel(call, collection, call.request.Int(collection.Column("id"))); };
}

Rule GiveAll(const Collection& collection) {
    return [&collection](Call& call) {
        for (const Row& master : call.catalogue[collection.masters]) {
            // The level has to be set first, because the cap on copies below is read from the row
            // of that level.
            Row& row = OwnAtLevel(call, collection, master.Int("id"));
            row.Set("count",
                    std::min(call.request.Count("count"), collection.LevelRow(call, row).Int("max_count", 9999)));
        }
    };
}

void SetUfos(Call& call) {
    // The new schedule replaces the old one; a count of 0 just clears it.
    call.player["user_ufos"].clear();
    call.player.Notes().Set("met_ufo", 1);
    for (Number index = 0; index < std::min(call.request.Count("count"), mostUfos); ++index) {
        // With a start of 10 and an interval of 30 seconds, the waits are 10, 40, 70 and so on.
        const Number wait =
            call.request.Count("active_start_second") + index * call.request.Count("active_interval_second");
        ScheduleUfo(call, call.request.Int("ufo_id"), AddSeconds(call.now, wait));
    }
}

// The endpoints that only provoke errors or messages are open and need no player. The others
// change the player's data, so they keep the default Session access.
const Endpoints endpoints{
    {"develop_exception", [](Call& call) { call.answer.status = 500; }, Access::Open},
    {"develop_force_reload", [](Call&) { throw Refusal("強制リロードのテストです。"); }, Access::Open},
    {"develop_http_status", AnswerWithStatus, Access::Open},
    {"develop_message", [](Call& call) { call.answer.Announce("message", {{"message", "メッセージのテストです。"}}); },
     Access::Open},
    {"develop_timeout", [](Call& call) { call.answer.stalls = true; }, Access::Open},

    {"develop_user_exp", [](Call& call) { SetTotalExp(call, call.request.Count("total_exp")); }},
    {"develop_user_level", SetLevel},
    {"develop_user_max_distance", SetFigure("max_distance")},
    {"develop_user_max_score", SetMaxScore},
    {"develop_user_play_count", SetFigure("run_end_count")},
    {"develop_user_run_end_count", SetFigure("run_end_count")},
    {"develop_user_run_class", SetRunClass},

    {"develop_user_inventory", SetItem},
    {"develop_user_inventory_add", AddItem},
    {"develop_user_present_send",
     [](Call& call) { SendPresent(call, Item::Of(call.request), call.request.Text("comment")); }},
    {"develop_user_cosplay_full", GiveAll(cosplays)},
    {"develop_user_cosplay_level", SetMemberLevel(cosplays)},
    {"develop_user_supporter_full", GiveAll(supporters)},
    {"develop_user_supporter_level", SetMemberLevel(supporters)},
    {"develop_user_ufo", SetUfos},
};

}  // namespace
}  // namespace Server
