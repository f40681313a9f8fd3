#pragma once

// The booster lottery. A player holds at most one booster, until a run starts with it.

#include "server/Rules/Call.h"

namespace Server {

// Uses the held booster up and returns its id, or 0.
Number UseBooster(Call& call, Number playId);

}  // namespace Server
