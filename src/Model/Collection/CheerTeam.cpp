/*
 * Reads the equipped companions and the worn costume into a snapshot, then answers questions about
 * it without changing it. A member's place in the list, plus 1, is taken as its slot. OfferOf
 * judges a slot for a companion, while With and Without return the ids that a choice would lead
 * to.
 */
#include "Model/Collection/CheerTeam.h"

#include "API/Player/CollectionTables.h"
#include "Runtime/Format.h"

namespace Zd::Model {

using namespace API;
using Runtime::At;
using Runtime::Format;

CheerMember CheerMember::Of(int supporterId) {
    const auto master = APIData::supporterHolder.GetByPrimary(supporterId);
    return {supporterId, master->charaId, master->name};
}

CheerTeam CheerTeam::Current() {
    CheerTeam team;
    for (const auto& row : APIData::userSupporterHolder.GetByEquiptmentAll()) {
        team.members.push_back(CheerMember::Of(row->supporterId));
    }
    if (const auto worn = APIData::userCosplayHolder.GetByEquiptment()) {
        team.costumeRarity = worn->GetCosplayEntity()->rearity;
    }
    return team;
}

CheerOffer CheerTeam::OfferOf(int slot, const CheerMember& reserved) const {
    if (slot == slotCount && costumeRarity < openCheerThird) return {"★★★★コスプレに\nきがえてね"};

    const int setCount = static_cast<int>(members.size());
    // Slots fill in order: with one member set, slot 2 is open but slot 3 is too early.
    const bool isTooEarly = setCount < slot - 1;
    CheerOffer offer;
    if (isTooEarly) offer.obstacle = slot == 2 ? "さきに1人目をえらんでね" : "さきに2人目をえらんでね";

    for (int equipNo = 1; equipNo <= setCount; ++equipNo) {
        const CheerMember& member = At(members, equipNo - 1);
        if (member.supporterId == reserved.supporterId) {
            offer.isSetHere = equipNo == slot;
            // Moving a set companion to an empty slot would leave a gap behind it, so only a swap
            // between filled slots is possible. This message replaces the one for a slot that is
            // too early.
            if (slot > setCount)
                offer.obstacle = Format("すでにおうえんおともの{0}人目に\nセットされています", equipNo);
            break;
        }
        // The same character may not appear twice, but one in this very slot is no obstacle, since
        // it would be replaced.
        if (member.charaId == reserved.charaId && equipNo != slot && !isTooEarly) {
            offer.obstacle = Format("おうえんおともにするには\n「{1}」をはずしてください", equipNo, member.name);
        }
    }
    return offer;
}

CheerTeam::Slots CheerTeam::Ids() const {
    Slots ids{};
    for (std::size_t i = 0; i < std::min(ids.size(), members.size()); ++i) ids[i] = members[i].supporterId;
    return ids;
}

CheerTeam::Slots CheerTeam::With(int slot, int supporterId) const {
    Slots ids = Ids();
    const int replaced = At(ids, slot - 1);
    // With {7, 8, 9}, putting 9 in slot 1 first gives {7, 8, 7} and then {9, 8, 7}. An id not yet
    // in the team changes only the chosen slot.
    std::ranges::replace(ids, supporterId, replaced);
    At(ids, slot - 1) = supporterId;
    return ids;
}

CheerTeam::Slots CheerTeam::Without(int slot) const {
    Slots ids = Ids();
    // Taking slot 1 from {7, 8, 9} gives {8, 9, 9}, and clearing the last place makes it {8, 9,
    // 0}.
    for (int next = slot; next < slotCount; ++next) At(ids, next - 1) = At(ids, next);
    ids.back() = 0;
    return ids;
}

}  // namespace Zd::Model
