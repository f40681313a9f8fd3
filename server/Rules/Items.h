#pragma once

// Giving and taking items within their limits. Every change leaves a line for the history dialogs.

#include "server/Rules/Call.h"

namespace Server {

// The ids of the "inventory" table. A ball is given as a free one, and paid with free ones first.
enum class Kind : Number { Ball = 1, BallFree, BallPaid, Medal, Cosplay, Supporter, Ticket };

constexpr Number IdOf(Kind kind) {
    return static_cast<Number>(kind);
}

struct Item {
    Kind kind;
    Number id;  // Of the costume or companion.
    Number count;

    // From a row's columns PREFIXinventory_id, PREFIXinventory_foreign_id and PREFIXinventory_count.
    static Item Of(const Row& row, const std::string& prefix = "");
    Row Columns() const;
};

// What the histories say of a change.
struct Cause {
    std::string comment;
    std::string source;  // "gacha" or "present" for a line of those histories.
};

struct Granted {
    Number before = 0;
    Number added = 0;
    Number discarded = 0;    // Over the limit.
    Number barterMedal = 0;  // Given for the discarded copies of a costume or companion.
    Number barterMedalDiscarded = 0;
    bool isNew = false;
    bool canLevelUp = false;
};

// The catalogue's row of the costume, the companion or the kind. An unknown item refuses the request.
const Row& MasterOf(const Catalogue& catalogue, const Item& item);

Number Balance(Call& call, Kind kind, Number id = 0);
Granted Grant(Call& call, Item item, const Cause& cause);

// Refuses the request if the player holds too few.
void Pay(Call& call, const Item& price, const Cause& cause);

// Adds the gacha tickets that time has brought back.
void RecoverTickets(Call& call);

}  // namespace Server
