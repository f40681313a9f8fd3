/*
 * Rolls a player's data over when a day, month or bargain period changes, and answers the "top"
 * request with what is due. KeepUp does the rolling over and then calls the upkeep of the other
 * rules. Top depends on its result: BeginDay empties "user_login_bonuss", and an empty table there
 * is the sign that today's bonus is still to be given.
 */
#include "server/Rules/Top.h"

#include <array>

#include <fmt/format.h>

#include "server/Rules/Friends.h"
#include "server/Rules/Missions.h"
#include "server/Rules/Presents.h"
#include "server/Rules/Ranking.h"
#include "server/Rules/Treasure.h"
#include "server/Rules/Ufo.h"

namespace Server {
namespace {

// Tables that hold only today's rows.
constexpr std::array dailyTables{"user_gacha_once_dailys",     "user_login_bonuss",
                                 "user_run_daily_medals",      "friend_send_presents",
                                 "user_treasure_event_dailys", "user_treasure_event_daily_historys"};

void BeginDay(Call& call) {
    for (const char* table : dailyTables) call.player[table].clear();
    call.Account().Set("ad_bonus_today_count", 0);
    call.player.Notes().Set("ufo_bonuses_today", 0);
}

void AnnounceDailyEvents(Call& call) {
    if (DayOf(call.Account().Int("last_news_showed")) != call.Today()) {
        call.Account().Set("last_news_showed", call.now);
        call.AnnounceAtHome("news-list");
    }
    if (!call.player["user_login_bonuss"].empty()) return;
    if (const Number no = GiveLoginBonus(call)) call.AnnounceAtHome("login-bonus", {{"login_bonus_no", no}});
}

void Top(Call& call) {
    AnnounceDailyEvents(call);
    AnnounceRanking(call);
    ScheduleUfos(call);
    const Table notices = TakeFriendNotices(call);
    // splice moves the rows and leaves the player's table empty, so an event is told once.
    call.answer.events.splice(call.answer.events.end(), call.player["due_events"]);
    call.answer.values = Row{{"friend_notice_count", notices.size()}, {"friend_notices", notices}};
    call.sendsAllTables = true;
}

const Endpoints endpoints{{"top", Top}};

}  // namespace

void KeepUp(Call& call) {
    // Must come before KeepUpTreasure, which makes today's treasure row. BeginDay would clear that
    // row if it ran afterwards.
    if (call.IsFirstFor("day", call.Today())) BeginDay(call);
    if (call.IsFirstFor("month", MonthOf(call.now))) call.player.Notes().Set("paid_this_month", 0);
    if (call.IsFirstFor("bargain_period", PeriodOf(call.catalogue.FirstLive("bargains")))) {
        call.player["user_bargain_articles"].clear();
    }
    RecoverTickets(call);
    ExpirePresents(call);
    KeepUpMissions(call);
    KeepUpTreasure(call);
    FixEndedRankings(call);
}

Number GiveLoginBonus(Call& call) {
    const Table days = call.catalogue.Live("login_bonuss");
    if (days.empty()) return 0;
    // Follows the day given last and starts over at the first when there is no next one. With days
    // 1 to 7 and 7 in the notes, 8 is not found and day 1 is given.
    const Row* next = days.Find({{"no", call.player.Notes().Int("login_bonus_no") + 1}});
    const Row& day = next ? *next : days.front();
    const Number no = day.Int("no");
    call.player.Notes().Set("login_bonus_no", no);
    call.Own("user_login_bonuss", {{"yyyymmdd", call.Today()}, {"login_bonus_no", no}}, Item::Of(day).Columns());
    SendPresent(call, Item::Of(day), fmt::format("ログインボーナス {}日目", no));
    return no;
}

}  // namespace Server
