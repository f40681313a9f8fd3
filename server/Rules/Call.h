#pragma once

// One request as a rule sees it, and the list of endpoints that each feature's file adds its own to.

#include <random>

#include "server/Data/Catalogue.h"
#include "server/Data/Store.h"
#include "server/Wire/Answer.h"

namespace Server {

struct Call {
    Row request;
    const Stamp now;
    const bool develop;
    const Catalogue& catalogue;
    Store& store;
    std::mt19937_64& random;

    Player player;  // Saved when the rule ends, if it has an account by then.
    Answer answer;
    bool sendsAllTables = false;  // Otherwise the account row and the tables that changed.
    bool isReplayable = true;     // Whether this becomes the player's latest state-changing request.
    bool isAnonymous = false;     // The sender has not proved to be the player, and is sent no tables.

    Number Today() const { return DayOf(now); }
    Row& Account() { return player.Account(); }

    // The player's row with this key, made from `initial` when missing.
    Row& Own(const char* table, const Row& key, const Row& initial = {});

    // A new row at the head of a history.
    Row& Record(const char* history, Row row);

    // Sends a table even if it has not changed.
    void Send(const char* table) { answer.users[table] = player[table]; }

    // Keeps an event for the next answer to "top".
    void AnnounceAtHome(const std::string& event, Row payload = {});

    // True the first time it is asked for each new `value` of the marker.
    bool IsFirstFor(const char* marker, Number value);

    // A number in [0, bound).
    Number Roll(Number bound) { return static_cast<Number>(random() % static_cast<std::uint64_t>(bound)); }

    // A row chosen by its "ratio".
    Row Draw(const Table& rows);
};

using Rule = std::function<void(Call&)>;

enum class Access {
    Open,     // Anybody; the rule loads a player itself if it needs one.
    Token,    // The player's id and token.
    Session,  // These, and the latest login's session token.
};

struct Endpoint {
    std::string name;  // What follows "api/". Those that begin "develop_" are served only with --develop.
    Rule rule;
    Access access = Access::Session;
    const char* playerKey = "playerid";  // The field that names the player.
};

// A constant of this type adds its endpoints when the program starts.
struct Endpoints {
    Endpoints(std::initializer_list<Endpoint> endpoints);

    static const Endpoint* Find(std::string_view name);
};

}  // namespace Server
