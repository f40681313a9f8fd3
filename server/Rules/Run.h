#pragma once

// A play: opened by a run's start, perhaps revived, and settled once.

#include "server/Rules/Call.h"

namespace Server {

// Ends the open play with this save, and returns its result.
Row SettlePlay(Call& call, const Row& save);

// Settles a play that was left open with a snapshot, as a "run-save" event. One without is dropped.
void SettleAbandonedPlay(Call& call);

// Applies a run's `save` to the player and returns the 99 values of its result.
Row SettleRun(Call& call, const Row& play, const Row& save);

// Grants as many of `medals` as today's cap allows, and returns how many.
Number GrantRunMedals(Call& call, Number medals, const char* comment);

// Sets the level that goes with this experience.
void SetTotalExp(Call& call, Number totalExp);

}  // namespace Server
