#pragma once

// Everything kept about one player: the tables that the client is sent, under their wire keys, and the server's own
// under other names.

#include <array>

#include "server/Data/Row.h"

namespace Server {

// The tables of the "users" section, besides the account row's own "users".
// clang-format off
inline constexpr std::array<const char*, 23> playerTableKeys{
    "user_bargain_articles", "user_booster_gacha_historys", "user_cosplays", "user_events", "user_event_inventorys",
    "user_gacha_historys", "user_gacha_history_inventorys", "user_gacha_once_dailys", "user_inventorys",
    "user_login_bonuss", "user_mission_group_missions", "user_presents", "user_present_historys", "user_pushs",
    "user_run_daily_medals", "user_run_rankings", "user_supporters", "user_treasure_events",
    "user_treasure_event_dailys", "user_treasure_event_daily_historys", "user_treasure_event_extra_historys",
    "user_treasure_event_total_historys", "user_ufos"};
// clang-format on

// How many rows a history keeps.
constexpr std::size_t historyLength = 100;

struct Player {
    Tables tables;

    Table& operator[](const char* table) { return tables[table]; }

    Row& Account() { return Single("users"); }

    // Counters and markers that the client never sees.
    Row& Notes() { return Single("notes"); }

    // The row of a table that has just one.
    Row& Single(const char* table) {
        Table& rows = tables[table];
        return rows.empty() ? rows.emplace_back() : rows.front();
    }

    // An id that none of this player's rows has had.
    Number NextId() {
        Notes().Add("last_id", 1);
        return Notes().Int("last_id");
    }
};

}  // namespace Server
