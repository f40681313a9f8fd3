#pragma once

// The five ways to pay for a pull. One table drives the checks, the confirmation, the result and the reminder.

#include "API/Endpoints/GachaEndpoints.h"
#include "API/Master/GachaTables.h"

namespace Zd::Model {

using ConsumeType = API::APIGachaPull::EnumConsumeType;

struct ConsumeRule {
    enum class Payment { Ticket, Ad, Ball, PaidBall };

    static const ConsumeRule& Of(ConsumeType type);

    bool CostsBalls() const { return payment == Payment::Ball || payment == Payment::PaidBall; }
    // Whether the gacha has this pull, now.
    bool IsOffered(const API::GachaEntity& gacha) const;
    // In the balls that it is paid with; the price is 0 for the others.
    int Price(const API::GachaEntity& gacha) const;
    int Balance() const;

    Payment payment;
    bool isBundle = false;
    // How the confirmation names it.
    const char* pattern = "";
    decltype(&API::GachaEntity::singleInventoryCount) priceColumn = nullptr;
};

}  // namespace Zd::Model
