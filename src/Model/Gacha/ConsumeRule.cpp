/*
 * Looks up how a pull is paid for and answers from that rule whether a gacha offers it, what it
 * costs and what the player holds. The rules are constants; the gacha and the player's tables are
 * read at each call.
 */
#include "Model/Gacha/ConsumeRule.h"

#include "API/Player/AccountTable.h"
#include "API/Player/GachaHistoryTables.h"

namespace Zd::Model {

using namespace API;

const ConsumeRule& ConsumeRule::Of(ConsumeType type) {
    // In the order of ConsumeType.
    static constexpr std::array<ConsumeRule, 5> rules{{
        {Payment::Ticket},
        {Payment::Ad},
        {Payment::Ball, false, "1かい", &GachaEntity::singleInventoryCount},
        {Payment::Ball, true, "10 + 1かい", &GachaEntity::bundleInventoryCount},
        {Payment::PaidBall, false, "有償1にち１かい", &GachaEntity::onceDailySingleInventoryCount},
    }};
    return Runtime::At(rules, static_cast<int>(type));
}

// For the once-a-day pull the period is left to the server.
bool ConsumeRule::IsOffered(const GachaEntity& gacha) const {
    // Free gachas take only tickets and ads, the others only balls.
    if (gacha.IsGachaFree() == CostsBalls()) return false;
    if (payment != Payment::PaidBall) return gacha.IsPublish();
    // A pull already made today withdraws the offer.
    return gacha.IsGachaOnceDailySingle() && !APIData::userGachaOnceDailyHolder.GetByOnceDailyToday(gacha.id);
}

int ConsumeRule::Price(const GachaEntity& gacha) const {
    // Tickets and ads have no price column, so the null check comes before the read.
    return priceColumn ? (gacha.*priceColumn).Get() : 0;
}

int ConsumeRule::Balance() const {
    const Row<UserEntity> user = APIData::userHolder.GetLoginUser();
    return payment == Payment::PaidBall ? user->ballPaid.Get() : user->ball.Get();
}

}  // namespace Zd::Model
