/*
 * Changes what the player holds: costumes and companions through Collection, everything else
 * through a row in "user_inventorys". Grant and Pay both end in Change, which moves the count and
 * writes the ledger line. Grant cuts a gift off at the limit and turns surplus copies into medals
 * by way of a second Grant, while Pay checks the whole price before it takes any of it.
 * RecoverTickets adds to the purse directly and leaves no line.
 */
#include "server/Rules/Items.h"

#include "server/Rules/Collection.h"

namespace Server {
namespace {

constexpr std::size_t ledgerLength = 300;

Row& Purse(Call& call, Kind kind) {
    return call.Own("user_inventorys", {{"inventory_id", IdOf(kind)}}, {{"inventory_count", 0}});
}

// How many more the player can hold.
Number Room(Call& call, const Item& item) {
    if (const Collection* collection = Collection::Of(item.kind)) {
        // The limit depends on the level reached, with 9999 where the level row has no
        // "max_count".
        const Row& level = collection->LevelRow(call, collection->Own(call, item.id));
        return level.Int("max_count", 9999) - Balance(call, item.kind, item.id);
    }
    // Balls that were paid for are never thrown away.
    if (item.kind == Kind::BallPaid) return 100'000'000 - Balance(call, item.kind);
    // Free balls share one limit with paid ones. With a limit of 1000, 700 paid and 200 free,
    // there is room for 100 more free ones. The result can fall below 0, which Grant clamps.
    const Kind limited = item.kind == Kind::BallFree ? Kind::Ball : item.kind;
    // A ticket's "max_count" is only where its recovery stops; gifts go beyond it.
    const char* limit = item.kind == Kind::Ticket ? "max_display" : "max_count";
    return call.catalogue.ById("inventorys", IdOf(limited)).Int(limit) - Balance(call, limited);
}

// `asked` is the count that the histories show; `change` holds what becomes of it.
void Change(Call& call, const Item& change, Number asked, Number discarded, const Cause& cause) {
    // Read before the change, as "inventory_count_after" is worked out from it.
    const Number before = Balance(call, change.kind, change.id);
    if (const Collection* collection = Collection::Of(change.kind)) {
        collection->Own(call, change.id).Add("count", change.count);
    } else {
        Purse(call, change.kind).Add("inventory_count", change.count);
    }
    // Skips the line for an empty change, such as the medals for a surplus of 0.
    if (asked == 0) return;
    // If 10 are granted with room for 4, the line shows 10 as the change and 6 as discarded, and
    // the count after is 4 above the one before.
    call.player["ledger"].Prepend({{"user_event_id", call.player.NextId()},
                                   {"inventory_id", IdOf(change.kind)},
                                   {"inventory_foreign_id", change.id},
                                   {"inventory_count_before", before},
                                   {"inventory_count_behavior", asked},
                                   {"inventory_count_discarded", discarded},
                                   {"inventory_count_after", before + change.count},
                                   {"comment", cause.comment},
                                   {"source", cause.source},
                                   {"created", call.now}},
                                  ledgerLength);
}

void BarterSurplus(Call& call, const Collection& collection, Number id, Granted& granted) {
    const Number each = collection.Rarity(call, id).Int(collection.Column("barter_medal"));
    // Medals belong to no collection, so this inner Grant does not barter again.
    const Granted medals = Grant(call, {Kind::Medal, 0, granted.discarded * each}, {"所持上限をこえた分の交換"});
    // The total includes what did not fit: 3 copies at 20 medals with room for 50 give 60 here and
    // 10 below.
    granted.barterMedal = medals.added + medals.discarded;
    granted.barterMedalDiscarded = medals.discarded;
}

}  // namespace

Item Item::Of(const Row& row, const std::string& prefix) {
    return {Kind{row.Int(prefix + "inventory_id")}, row.Count(prefix + "inventory_foreign_id"),
            row.Count(prefix + "inventory_count")};
}

Row Item::Columns() const {
    return {{"inventory_id", IdOf(kind)}, {"inventory_foreign_id", id}, {"inventory_count", count}};
}

const Row& MasterOf(const Catalogue& catalogue, const Item& item) {
    const Collection* collection = Collection::Of(item.kind);
    return collection ? catalogue.ById(collection->masters, item.id) : catalogue.ById("inventorys", IdOf(item.kind));
}

Number Balance(Call& call, Kind kind, Number id) {
    // The plain ball has no purse of its own; its balance is the sum of both sorts.
    if (kind == Kind::Ball) return Balance(call, Kind::BallFree) + Balance(call, Kind::BallPaid);
    if (const Collection* collection = Collection::Of(kind)) {
        const Row* owned = collection->Find(call, id);
        return owned ? owned->Int("count") : 0;
    }
    // Gives 0 for a kind without a row, and does not create one.
    return call.player["user_inventorys"].Where({{"inventory_id", IdOf(kind)}}).Sum("inventory_count");
}

Granted Grant(Call& call, Item item, const Cause& cause) {
    // Called only for its refusal of an unknown item, before anything has changed.
    MasterOf(call.catalogue, item);
    if (item.kind == Kind::Ball) item.kind = Kind::BallFree;
    const Collection* collection = Collection::Of(item.kind);

    Granted granted{.before = Balance(call, item.kind, item.id),
                    .isNew = collection && !collection->Find(call, item.id)};
    // The first of a costume or companion is the thing itself. Only further ones are copies, held for level-ups.
    const Number copies = std::max<Number>(0, item.count - (granted.isNew ? 1 : 0));
    // Three of a new costume with room for one copy: one is the costume, one copy is added and one
    // is discarded.
    granted.added = std::clamp<Number>(Room(call, item), 0, copies);
    granted.discarded = copies - granted.added;
    // Passes the full count as asked, so a first costume gets its ledger line although no copy is
    // added.
    Change(call, {item.kind, item.id, granted.added}, item.count, granted.discarded, cause);
    if (collection) {
        BarterSurplus(call, *collection, item.id, granted);
        // Asked after Change, so the copies just added count towards the level-up.
        granted.canLevelUp = collection->HasCopiesToLevelUp(call, collection->Own(call, item.id));
    }
    return granted;
}

void Pay(Call& call, const Item& price, const Cause& cause) {
    // A negative price would add items instead of taking them. For balls this checks both sorts
    // together, before either is touched.
    Require(price.count >= 0 && Balance(call, price.kind, price.id) >= price.count, "アイテムが足りません。");
    if (price.count == 0) return;
    if (price.kind != Kind::Ball) return Change(call, {price.kind, price.id, -price.count}, -price.count, 0, cause);
    const Number free = std::min(price.count, Balance(call, Kind::BallFree));
    // A price of 30 with 20 free balls takes 20 free and 10 paid, with a ledger line for each. A
    // part of 0 returns early and leaves none.
    Pay(call, {Kind::BallFree, 0, free}, cause);
    Pay(call, {Kind::BallPaid, 0, price.count - free}, cause);
}

void RecoverTickets(Call& call) {
    const Row& master = call.catalogue.ById("inventorys", IdOf(Kind::Ticket));
    // At least one minute, so that the division below never has a zero divisor.
    const Number interval = std::max<Number>(1, master.Int("recover_minute")) * secondsPerMinute;
    Row& tickets = Purse(call, Kind::Ticket);
    // Gifts can lift the count above the maximum; then nothing is missing and nothing recovers.
    const Number missing = std::max<Number>(0, master.Int("max_count") - tickets.Int("inventory_count"));
    // Without a running recovery the time passed is 0, so the clock starts now.
    const Stamp started = tickets.Int("recover_started", call.now);
    const Number recovered = std::clamp<Number>(SecondsBetween(started, call.now) / interval, 0, missing);
    tickets.Add("inventory_count", recovered);
    if (recovered == missing) {
        tickets.Erase("recover_started");
    } else {
        // Moves the start by whole intervals only and keeps the rest. At 30 minutes each, a start
        // 70 minutes ago with 5 missing gives 2 tickets and leaves 10 minutes on the clock.
        tickets.Set("recover_started", AddSeconds(started, recovered * interval));
    }
}

}  // namespace Server
