#pragma once

// How much a player may buy. Reaching a limit exactly is allowed.

#include "API/Player/AccountTable.h"

namespace Zd::Model::PurchaseLimitLogicZd {

// Whether that many yen fit into the month's cap: 5,000 up to the age of 15, 20,000 up to 19, and none for adults.
bool IsPurchase(const API::UserEntity& user, int amount);

// Whether the balls held can grow by that much and still be shown.
bool IsPurchaseUpper(const API::UserEntity& user, std::int64_t amount);

}  // namespace Zd::Model::PurchaseLimitLogicZd
