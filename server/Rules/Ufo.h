#pragma once

// The UFOs that cross the home screen, each scheduled ahead with the item it carries.

#include "server/Rules/Call.h"

namespace Server {

// Fills the player's schedule up.
void ScheduleUfos(Call& call);

// Adds a UFO of this kind (0 for any) and returns its row.
Row& ScheduleUfo(Call& call, Number ufoId, Stamp activeStart);

}  // namespace Server
