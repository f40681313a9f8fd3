/*
 * Keeps a queue of UFOs in "user_ufos" and grants the item of one that is caught. The item and the
 * bonus offer are drawn when a UFO is scheduled, so the row holds all that Catch needs. Catch
 * takes the row out and has ScheduleUfos fill the queue up again. The daily count of bonuses is
 * kept in the player's notes.
 */
#include "server/Rules/Ufo.h"

#include "server/Rules/Items.h"

namespace Server {
namespace {

bool HasBonusLeft(Call& call) {
    return call.player.Notes().Int("ufo_bonuses_today") < call.catalogue.Config("ufo_max_bonus_count_daily");
}

void Catch(Call& call) {
    const Row key{{"id", call.request.Int("user_ufo_id")}};
    // A copy, because the row is removed before its item is read.
    const Row ufo = call.player["user_ufos"].Get(key);
    Require(ufo.Int("active_start") <= call.now);
    call.player["user_ufos"].Remove(key);

    Item item = Item::Of(ufo);
    if (call.request.Flag("bonus") && ufo.Flag("bonus")) {
        item.count *= ufo.Int("bonus_rate");
        call.player.Notes().Add("ufo_bonuses_today", 1);
    }
    Grant(call, item, {"UFOをつかまえた"});
    // Withdraws the offers already in the queue once the day's last bonus is used. Rows added
    // later check HasBonusLeft themselves.
    if (!HasBonusLeft(call)) {
        for (Row& other : call.player["user_ufos"]) other.Set("bonus", false);
    }
    ScheduleUfos(call);
}

void Touch(Call& call) {
    ScheduleUfos(call);
    call.Send("user_ufos");
}

const Endpoints endpoints{{"ufo_catch", Catch}, {"ufo_touch", Touch}};

}  // namespace

void ScheduleUfos(Call& call) {
    const Table intervals = call.catalogue.Live("ufo_intervals");
    if (!call.catalogue.ConfigFlag("ufo") || intervals.empty()) return;
    Table& ufos = call.player["user_ufos"];
    if (call.IsFirstFor("met_ufo", 1)) ScheduleUfo(call, 0, call.now);
    while (ufos.Size() < call.catalogue.Config("ufo_max_count")) {
        // Intervals add up from the last UFO in the queue, but not from a time already past. If
        // the last one started at 10:00 and it is 12:00, an interval of 300 seconds gives 12:05.
        const Stamp last = ufos.empty() ? call.now : std::max(call.now, ufos.back().Int("active_start"));
        ScheduleUfo(call, 0, AddSeconds(last, call.Draw(intervals).Int("interval_sec")));
    }
}

// An article's "bonus_ratio" is the chance, in percent, that its UFO offers the advertisement bonus.
Row& ScheduleUfo(Call& call, Number ufoId, Stamp activeStart) {
    const Row article = call.Draw(call.catalogue.Live("ufo_articles", ufoId == 0 ? Row() : Row{{"ufo_id", ufoId}}));
    Row& ufo = call.Own("user_ufos", {{"id", call.player.NextId()}}, Item::Of(article).Columns());
    ufo.Set({{"ufo_id", article.Int("ufo_id")},
             {"active_start", activeStart},
             {"bonus", HasBonusLeft(call) && call.Roll(100) < article.Int("bonus_ratio")},
             {"bonus_rate", article.Int("bonus_rate", 1)}});
    return ufo;
}

}  // namespace Server
