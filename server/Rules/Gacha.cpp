/*
 * Sells pulls and hands out what they draw. Admit turns the requested type into a price and marks
 * the offers limited by time, Pay takes that price, and only then are prizes drawn, recorded and
 * granted. A refusal on the way leaves the marks unsaved too, since Game saves the player only
 * after the whole rule has run. AwardGachaPrizes stands apart from the pull, so that other rules
 * can grant and announce prizes in the same form.
 */
#include "server/Rules/Gacha.h"

#include <algorithm>
#include <vector>

namespace Server {
namespace {

// The price of a pull that the gacha offers and that is due. Marks the timed ones as used.
Item Admit(Call& call, const Row& gacha, const std::string& type) {
    // An inventory id of 0 marks a gacha without a regular price. It takes "free" and "ad", and
    // "once_daily_single" if it sets a price for that, but never "single" or "bundle".
    const bool isFree = gacha.Int("inventory_id") == 0;
    Row& account = call.Account();
    if (isFree && type == "free") {
        account.Set("last_gacha_free", call.now);
        // A free pull still costs one ticket.
        return {Kind::Ticket, 0, 1};
    }
    if (isFree && type == "ad") {
        const Number interval = call.catalogue.Config("gacha_ad_interval_hour") * secondsPerHour;
        // The first ad pull has no earlier time to wait for. With an interval of 4 hours, the next
        // is due from 14400 seconds on.
        Require(!account.Has("last_gacha_ad") || SecondsBetween(account.Int("last_gacha_ad"), call.now) >= interval);
        account.Set("last_gacha_ad", call.now);
        // A count of 0 makes Pay return without a change or a line in the ledger.
        return {Kind::Ticket, 0, 0};
    }
    if (type == "once_daily_single") {
        const Item price{Kind{gacha.Int("once_daily_inventory_id")}, 0, gacha.Int("once_daily_single_inventory_count")};
        const Row today{{"gacha_id", gacha.Int("id")}, {"yyyymmdd", call.Today()}};
        // A count of 0 means that this gacha has no daily offer. The row for the gacha and the day
        // is both the test and the mark, so the offer is good once a day for each gacha.
        Require(price.count > 0 && !call.player["user_gacha_once_dailys"].Find(today));
        call.Own("user_gacha_once_dailys", today, price.Columns());
        return price;
    }
    // The type becomes part of a column name below, as in "bundle_inventory_count", so no other
    // text may get through.
    Require(!isFree && (type == "single" || type == "bundle"));
    return {Kind{gacha.Int("inventory_id")}, 0, gacha.Int(type + "_inventory_count")};
}

const char* HistoryType(const std::string& type) {
    // Pulls of type "free", "ad" and "single" all count as "normal".
    if (type == "bundle") return "bundle";
    return type == "once_daily_single" ? "once_daily" : "normal";
}

void RecordPull(Call& call, const Row& gacha, const std::string& type, const Item& price,
                const std::vector<Item>& prizes) {
    const Number id = call.player.NextId();
    call.Record("user_gacha_historys", {{"id", id},
                                        {"gacha_id", gacha.Int("id")},
                                        {"gacha_type", HistoryType(type)},
                                        {"used_inventory_id", IdOf(price.kind)},
                                        {"used_inventory_count", price.count}});
    std::map<Kind, Number> taken;
    // Adds up the prizes by kind: ten single prizes, 7 of one kind and 3 of another, give two rows
    // and not ten.
    for (const Item& prize : prizes) taken[prize.kind] += prize.count;
    for (const auto& [kind, count] : taken) {
        call.Record(
            "user_gacha_history_inventorys",
            {{"user_gacha_history_id", id}, {"taked_inventory_id", IdOf(kind)}, {"taked_inventory_count", count}});
    }
}

void Pull(Call& call) {
    const Row& gacha = call.catalogue.ById("gachas", call.request.Int("gacha_id"));
    Require(call.catalogue.IsLive(gacha), "このガチャは終了しました。");
    const std::string type = call.request.Text("consume_type");
    const Item price = Admit(call, gacha, type);
    Pay(call, price, {gacha.Text("name")});
    // Must follow Pay. A ticket spent from a full purse leaves no running recovery, and this call
    // starts one at the present time.
    RecoverTickets(call);

    const bool isBundle = type == "bundle";
    const Table articles = call.catalogue["gacha_articles"].Where({{"gacha_id", gacha.Int("id")}});
    std::vector<Item> prizes(isBundle ? call.catalogue.Settings().Int("gacha_bundle_count") : 1);
    // Each prize is drawn from the same full list, so a bundle can hold an article more than once.
    std::ranges::generate(prizes, [&] { return Item::Of(call.Draw(articles)); });
    // Records what was drawn, before Grant cuts anything off at a limit.
    RecordPull(call, gacha, type, price, prizes);
    AwardGachaPrizes(call, gacha, prizes, isBundle);
}

const Endpoints endpoints{{"gacha_pull", Pull}};

Row Award(Call& call, const Row& gacha, const Item& prize) {
    // The source "gacha" is what the history endpoints filter the ledger by.
    const Granted granted = Grant(call, prize, {gacha.Text("name"), "gacha"});
    Row result = prize.Columns();
    result.Set({{"newable", granted.isNew},
                {"possible_levelup", granted.canLevelUp},
                {"barter_medal", granted.barterMedal},
                {"barter_medal_discarded", granted.barterMedalDiscarded}});
    return result;
}

}  // namespace

// A bundle's event has the keys of a single result in the plural, each with a list.
void AwardGachaPrizes(Call& call, const Row& gacha, const std::vector<Item>& prizes, bool isBundle) {
    Json payload{{"gacha_id", gacha.Int("id")}};
    for (const Item& prize : prizes) {
        // Prizes are granted one after the other, so if a bundle holds the same new costume twice,
        // the first is new and the second is a copy.
        const Row result = Award(call, gacha, prize);
        for (const auto& [key, value] : result.Columns()) {
            if (isBundle) {
                // "newable" becomes "newables". Every list grows by one for each prize, so the
                // same index in all of them means the same prize.
                payload[key + "s"].push_back(value);
            } else {
                payload[key] = value;
            }
        }
    }
    call.answer.Announce(isBundle ? "gacha-bundle-result" : "gacha-single-result", payload.get<Row>());
}

}  // namespace Server
