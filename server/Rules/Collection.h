#pragma once

// Costumes and companions, which are owned and levelled alike.

#include "server/Rules/Items.h"

namespace Server {

struct Collection {
    Kind kind;
    std::string name;  // As in column names: "cosplay" or "supporter".
    const char* masters;
    const char* levels;
    const char* skills;
    const char* owned;

    // Null for the other kinds.
    static const Collection* Of(Kind kind);

    // Column("id") is "cosplay_id" or "supporter_id".
    std::string Column(const char* ending) const { return name + "_" + ending; }

    Row* Find(Call& call, Number id) const;

    // The player's row, made at level 1 with no copies when missing.
    Row& Own(Call& call, Number id) const;

    const Row& Rarity(const Call& call, Number id) const;
    Number MaxLevel(const Call& call, Number id) const { return Rarity(call, id).Int(Column("max_level")); }
    const Row& LevelRow(const Call& call, const Row& row) const;
    bool HasCopiesToLevelUp(const Call& call, const Row& row) const;

    // The rows in use: the worn costume, or the companions by slot.
    Table Equipped(Call& call) const;
};

extern const Collection cosplays;
extern const Collection supporters;

void Wear(Call& call, Number cosplayId);
Number WornCosplayId(Call& call);

}  // namespace Server
