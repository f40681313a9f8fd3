#pragma once

// The treasure event: daily steps, total steps, and the extra steps that open once the total ones are cleared.

#include "server/Rules/Call.h"

namespace Server {

void KeepUpTreasure(Call& call);

// Counts collected items, sends the rewards, and returns the treasure values of a run's result.
Row CollectTreasure(Call& call, Number items);

// The items that extra step `no` takes.
Number ExtraGoal(const Row& event, Number no);

}  // namespace Server
