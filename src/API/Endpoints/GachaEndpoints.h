/*
 * Defines the draw requests of the two lotteries. Both send a lottery id, a consume type and
 * before_ball, but only the booster draw declares values for its answer.
 */
#pragma once

// The two lotteries.

#include "API/Request/APIBase.h"

namespace Zd::API {

// The prizes come as an event.
struct APIGachaPull : AbstractAPIBaseLogin<"gacha_pull"> {
    NAMED_MEMBER_ENUM(EnumConsumeType, free, ad, single, bundle, once_daily_single);

    Int gachaId{this, "gacha_id"};
    Choice<EnumConsumeType> consumeType{this, "consume_type"};
    Int beforeBall{this, "before_ball"};
};

struct APIResponseValuesBoosterGachaPull : Record {
    Int boosterGachaId{this, "booster_gacha_id"};
    Int boosterId{this, "booster_id"};
    // 0 or below: none.
    Int exchangeBoosterId{this, "exchange_booster_id"};
};

struct APIBoosterGachaPull : AbstractAPIBaseLogin<"booster_gacha_pull", APIResponseValuesBoosterGachaPull> {
    // A separate type from the enum in APIGachaPull, without free, bundle and once_daily_single,
    // so the two are not interchangeable.
    NAMED_MEMBER_ENUM(EnumConsumeType, ad, single);

    Int boosterGachaId{this, "booster_gacha_id"};
    Choice<EnumConsumeType> consumeType{this, "consume_type"};
    Int beforeBall{this, "before_ball"};
};

}  // namespace Zd::API
