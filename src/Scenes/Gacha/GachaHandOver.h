#pragma once

// Turns a pull's results into what the presentation needs.

#include "Model/Gacha/ConsumeRule.h"
#include "Model/Gacha/GachaResults.h"

namespace Zd::Scenes {

// The player has paid, so it waits three seconds at most for the prizes' pictures. Later ones are added as they come.
Runtime::Task<std::shared_ptr<const GachaAnimaParametor>> MakeGachaAnimaParametor(std::vector<GachaResultData> results,
                                                                                  Model::ConsumeType consumeType);

}  // namespace Zd::Scenes
