#pragma once

// The rules of the three cheer slots: what each offers to a companion that is to be placed, and what a choice does.

#include <array>
#include <string>
#include <vector>

namespace Zd::Model {

struct CheerMember {
    int supporterId = 0;
    int charaId = 0;
    std::string name;

    static CheerMember Of(int supporterId);
};

struct CheerOffer {
    // Why the slot cannot be used; empty if it can.
    std::string obstacle;
    // The companion to place sits in this slot.
    bool isSetHere = false;
};

// Slots count from 1.
struct CheerTeam {
    static constexpr int slotCount = 3;
    // The costume rarity that opens the third slot.
    static constexpr int openCheerThird = 4;
    // The companions' ids, with 0 for an empty slot.
    using Slots = std::array<int, slotCount>;

    static CheerTeam Current();

    CheerOffer OfferOf(int slot, const CheerMember& reserved) const;

    Slots Ids() const;
    // One that is in another slot already changes places with the slot's companion.
    Slots With(int slot, int supporterId) const;
    // Those behind it move up.
    Slots Without(int slot) const;

    std::vector<CheerMember> members;
    int costumeRarity = 0;
};

}  // namespace Zd::Model
