#pragma once

// A sample of a model that screens follow. It lives as long as the process and is never saved.

#include <cstdint>
#include <optional>
#include <string>

#include "Runtime/Property.h"

namespace Zd::Debug::UserModelSample {

inline Runtime::Property<std::optional<std::string>> userName, userClass, appVersion;
inline Runtime::Property<std::int64_t> userPlayerId, userScore, userDistance, userPlay, userLevel, paymentCharge,
    paymentFree, userExp, userExpMax;
inline Runtime::Property<int> purchaseNowMonth, userAge, levelbonus;
inline Runtime::Property<float> soundBGM, soundSE, soundVOICE;
inline Runtime::Property<bool> pushRemote, twitterCollabo, offerWall, purchaseAdult, purchaseCalc, purchaseLimitOver,
    purchaseMaintenance;

}  // namespace Zd::Debug::UserModelSample
