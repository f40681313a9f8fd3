/*
 * Keeps waiting rewards in a box, newest at the front, and moves each to a history table when it
 * is opened, expires or is pushed out by the size limit. Opening grants the item and then retires
 * the row; deletion retires it without a grant. Both go through Retire, which invalidates
 * references to the row in the box.
 */
#include "server/Rules/Presents.h"

namespace Server {
namespace {

// Moves a present from the box to its history.
void Retire(Call& call, Row present, const Row& outcome) {
    // `present` is a copy because callers pass references into the box, and this removal ends the
    // row they refer to.
    call.player["user_presents"].Remove({{"id", present.Int("id")}});
    present.Set({{"user_present_id", present.Int("id")}, {"treated", call.now}});
    present.Erase("id");
    // Applied last so that an outcome can replace the `treated` time set above, as Delete does.
    present.Set(outcome);
    call.Record("user_present_historys", present);
}

void Delete(Call& call, const Row& present, const char* reason, Stamp when) {
    Retire(call, present,
           {{"treat_status", "deleted"}, {"deleted_reason", reason}, {"deleted", when}, {"treated", when}});
}

Granted Open(Call& call, const Row& present) {
    const Granted granted = Grant(call, Item::Of(present), {present.Text("comment"), "present"});
    Retire(call, present, {{"treat_status", "received"}, {"received", call.now}});
    return granted;
}

void Receive(Call& call) {
    const Row* found = call.player["user_presents"].Find({{"id", call.request.Int("user_present_id")}});
    if (!found) throw Refusal("このプレゼントはもう受け取れません。");
    // Read before Open, which takes the row out of the box and leaves `found` unusable.
    const Item item = Item::Of(*found);
    const Granted granted = Open(call, *found);
    call.answer.values = Row{{"inventory_id", IdOf(item.kind)},
                             {"inventory_foreign_id", item.id},
                             {"inventory_count_before", granted.before},
                             {"inventory_count_behavior", item.count - granted.discarded},
                             {"inventory_count_discarded", granted.discarded},
                             {"inventory_count_after", granted.before + granted.added},
                             {"barter_medal", granted.barterMedal},
                             {"barter_medal_discarded", granted.barterMedalDiscarded}};
}

void ReceiveAll(Call& call) {
    Row totals{{"count", 0}, {"barter_medal", 0}, {"barter_medal_discarded", 0}};
    // Open removes the row it is given, so the loop ends with an empty box. Taking from the back
    // opens the oldest first.
    while (!call.player["user_presents"].empty()) {
        const Granted granted = Open(call, call.player["user_presents"].back());
        totals.Add("count", 1);
        totals.Add("barter_medal", granted.barterMedal);
        totals.Add("barter_medal_discarded", granted.barterMedalDiscarded);
    }
    call.answer.values = totals;
}

void List(Call& call) {
    call.isReplayable = false;
    call.Send("user_presents");
    call.Send("user_present_historys");
}

const Endpoints endpoints{
    {"user_present", List},
    {"user_present_receive", Receive},
    {"user_present_receive_all", ReceiveAll},
};

}  // namespace

void SendPresent(Call& call, const Item& item, const std::string& comment) {
    MasterOf(call.catalogue, item);
    if (item.count == 0) return;
    Table& box = call.player["user_presents"];
    box.push_front(item.Columns());
    box.front().Set({{"id", call.player.NextId()}, {"comment", comment}, {"inboxed", call.now}, {"created", call.now}});
    // Zero or less means no limit. With a limit of 100, the 101st present pushes out the one at
    // the back.
    const Number capacity = call.catalogue.Config("user_present_max_count");
    while (capacity > 0 && box.Size() > capacity) Delete(call, box.back(), "limit", call.now);
}

void ExpirePresents(Call& call) {
    const Number kept = call.catalogue.Config("user_present_save_days") * secondsPerDay;
    // Walks a copy, since Delete removes rows from the box itself.
    for (const Row& present : Table(call.player["user_presents"])) {
        // The history gets the moment the present ran out, not the moment of this check: one kept
        // for 30 days and checked after 35 is dated day 30.
        const Stamp deadline = AddSeconds(present.Int("created"), kept);
        if (deadline <= call.now) Delete(call, present, "expire", deadline);
    }
}

}  // namespace Server
