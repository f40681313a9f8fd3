#pragma once

// The missions of the live group, taken one after the other. The player has a row for each up to the current one.

#include "server/Rules/Call.h"

namespace Server {

void KeepUpMissions(Call& call);

// Null when all are cleared or no group is live.
Row* CurrentMission(Call& call);

// Rewards the current mission and opens the next.
void ClearMission(Call& call, Row& progress);

// Counts a run's `result` toward the mission that its play began with, and adds the mission's values to it.
void SettleMission(Call& call, const Row& play, Row& result);

}  // namespace Server
