/*
 * Equips and levels costumes and companions through one description, Collection, which names the
 * tables and columns of each kind. The worn costume's rarity sets how many companions may cheer,
 * so changes of costume and of companions both end in FillSlots, which rewrites the slots as a
 * whole. The rules count on one costume being worn, which registration sees to.
 */
#include "server/Rules/Collection.h"

#include <set>
#include <vector>

namespace Server {

const Collection cosplays{Kind::Cosplay,    "cosplay",      "cosplays", "rearity_level_cosplays",
                          "cosplay_skills", "user_cosplays"};
const Collection supporters{Kind::Supporter,    "supporter",      "supporters", "rearity_level_supporters",
                            "supporter_skills", "user_supporters"};

namespace {

using Slots = std::vector<Number>;

// Depends on the costume worn at the moment of the call; 3 is the fallback when the rarity row has
// no count.
std::size_t SlotCount(Call& call) {
    return cosplays.Rarity(call, WornCosplayId(call)).Int("cosplay_max_supporter_equip_count", 3);
}

Slots CurrentSlots(Call& call) {
    Slots slots;
    for (const Row& row : supporters.Equipped(call)) slots.push_back(row.Int("supporter_id"));
    return slots;
}

// Companions move up into empty slots. No character may cheer twice.
void FillSlots(Call& call, Slots slots) {
    // Zeros stand for empty slots: {5, 0, 7} becomes {5, 7}, and 7 moves up to slot 2.
    std::erase(slots, 0);
    Require(slots.size() <= SlotCount(call));
    // Everybody is taken out first, so a companion missing from the list ends up unequipped.
    for (Row& row : call.player["user_supporters"]) row.Set({{"equipment", false}, {"equip_no", 0}});
    std::set<Number> characters;
    for (const Number id : slots) {
        // The insertion fails for a character already in the set, which refuses the request.
        Require(characters.insert(call.catalogue.ById("supporters", id).Int("chara_id")).second);
        // The set has just grown by one, so its size is also the slot number, counted from 1.
        call.player["user_supporters"]
            .Get({{"supporter_id", id}})
            .Set({{"equipment", true}, {"equip_no", characters.size()}});
    }
}

// The request gives either all three slots, or one companion to take out and one to add.
void EquipSupporters(Call& call) {
    const Row& request = call.request;
    const Number leaving = request.Int("unequip_supporter_id");
    const Number leavingSlot = request.Int("unequip_equip_no");
    const Number joining = request.Int("supporter_id");
    if (leaving == 0 && leavingSlot == 0 && joining == 0) {
        return FillSlots(call,
                         {request.Int("supporter_id_1"), request.Int("supporter_id_2"), request.Int("supporter_id_3")});
    }
    Slots slots = CurrentSlots(call);
    // The slot number counts from 1, and one out of range is ignored.
    if (leavingSlot >= 1 && leavingSlot <= std::ssize(slots)) slots[leavingSlot - 1] = 0;
    std::erase(slots, leaving);
    // The newcomer goes to the end, not into the freed slot: {5, 6, 7} without slot 2 and with 9
    // becomes {5, 7, 9}. If `joining` is 0, FillSlots drops it and the request only removes.
    slots.push_back(joining);
    FillSlots(call, slots);
}

void LevelUp(Call& call, const Collection& collection) {
    const Number id = call.request.Int(collection.Column("id"));
    Row& row = call.player[collection.owned].Get({{collection.Column("id"), id}});
    const Row& level = collection.LevelRow(call, row);
    const Number medals = level.Int("character_levelup_medal_next");
    const Number copies = level.Int("character_levelup_count_next");
    Require(collection.HasCopiesToLevelUp(call, row));
    // The client has to name the level and prices it showed. A repeated request still names the
    // old level, and is refused instead of paying twice.
    Require(call.request.Matches({{"level", row.Int("level")}, {"use_medal", medals}, {"use_count", copies}}));

    const Cause cause{call.catalogue.ById(collection.masters, id).Text("name") + "のレベルアップ"};
    Pay(call, {Kind::Medal, 0, medals}, cause);
    Pay(call, {collection.kind, id, copies}, cause);
    // Comes last, since the prices and the check belong to the level being left.
    row.Add("level", 1);
}

const Endpoints endpoints{
    {"user_cosplay_equip", [](Call& call) { Wear(call, call.request.Int("cosplay_id")); }},
    {"user_cosplay_levelup", [](Call& call) { LevelUp(call, cosplays); }},
    {"user_supporter_equip", EquipSupporters},
    {"user_supporter_levelup", [](Call& call) { LevelUp(call, supporters); }},
};

}  // namespace

const Collection* Collection::Of(Kind kind) {
    if (kind == Kind::Cosplay) return &cosplays;
    return kind == Kind::Supporter ? &supporters : nullptr;
}

Row* Collection::Find(Call& call, Number id) const {
    return call.player[owned].Find({{Column("id"), id}});
}

Row& Collection::Own(Call& call, Number id) const {
    return call.Own(owned, {{Column("id"), id}}, {{"level", 1}, {"count", 0}, {"equipment", false}});
}

const Row& Collection::Rarity(const Call& call, Number id) const {
    return call.catalogue["rearitys"].Get({{"rearity", call.catalogue.ById(masters, id).Int("rearity")}});
}

const Row& Collection::LevelRow(const Call& call, const Row& row) const {
    const Number rarity = Rarity(call, row.Int(Column("id"))).Int("rearity");
    return call.catalogue[levels].Get({{"rearity", rarity}, {"level", row.Int("level")}});
}

bool Collection::HasCopiesToLevelUp(const Call& call, const Row& row) const {
    // The highest level is ruled out first, so the copies for a next level are not looked up
    // there.
    return row.Int("level") < MaxLevel(call, row.Int(Column("id"))) &&
           row.Int("count") >= LevelRow(call, row).Int("character_levelup_count_next");
}

Table Collection::Equipped(Call& call) const {
    // These are copies, so sorting or changing them leaves the player's rows alone.
    Table rows = call.player[owned].Where({{"equipment", true}});
    rows.sort([](const Row& a, const Row& b) { return a.Int("equip_no") < b.Int("equip_no"); });
    return rows;
}

// A plainer costume has fewer slots, so the last companion may have to leave.
void Wear(Call& call, Number cosplayId) {
    Require(cosplays.Find(call, cosplayId));
    // Must precede SlotCount, which reads the worn costume. Marking and unmarking in one pass
    // leaves just this costume worn.
    for (Row& row : call.player["user_cosplays"]) row.Set("equipment", row.Int("cosplay_id") == cosplayId);
    Slots slots = CurrentSlots(call);
    // Going from three slots to two turns {5, 6, 7} into {5, 6}. Going up pads with zeros, which
    // FillSlots removes.
    slots.resize(SlotCount(call));
    FillSlots(call, slots);
}

Number WornCosplayId(Call& call) {
    return call.player["user_cosplays"].Get({{"equipment", true}}).Int("cosplay_id");
}

}  // namespace Server
