/*
 * Checks a purchase against a minor's monthly spending cap and against the highest ball count that
 * can be displayed.
 */
#include "Model/PurchaseLimitLogicZd.h"

#include "API/Master/ItemTables.h"

namespace Zd::Model::PurchaseLimitLogicZd {

bool IsPurchase(const API::UserEntity& user, int amount) {
    if (!user.IsMinors()) return true;
    const int cap = user.age <= 15 ? 5000 : 20000;
    // Widened before the addition, so a large amount cannot overflow an int. At 15, with 4,000
    // already paid, 1,000 more passes and 1,001 does not.
    return std::int64_t{amount} + user.totalPaidThisMonth <= cap;
}

bool IsPurchaseUpper(const API::UserEntity& user, std::int64_t amount) {
    return amount + user.ball <= API::APIData::inventoryHolder.GetBall()->maxDisplay;
}

}  // namespace Zd::Model::PurchaseLimitLogicZd
