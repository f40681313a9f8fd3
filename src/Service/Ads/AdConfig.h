#pragma once

// The networks, kinds, places and outcomes of advertisements, as the reports name them.

#include "Runtime/Enum.h"

namespace Zd::Service {

namespace AdReportConfig {
NAMED_ENUM(AdDistributer, NetworkA = 1, NetworkB);
NAMED_ENUM(AdType, Reward, Interstitial);
NAMED_ENUM(AdPlaceCode, Bonus, UfoBonus, RunMenu, Loading, Gacha, RevivalChance, RunResult);
NAMED_ENUM(Status, Create, Start, Success, Error, NonPlayError, NonAd);
}  // namespace AdReportConfig

using AdReportConfig::AdDistributer;
using AdReportConfig::AdPlaceCode;

namespace MovieRewardConfig {
using AdType = AdDistributer;
}

}  // namespace Zd::Service
