#pragma once

// What the passing of time does to a player, and what the home screen is told of it.

#include "server/Rules/Call.h"

namespace Server {

// Rolls days and periods over. It runs before every rule that has a player.
void KeepUp(Call& call);

// Sends the present of the next day of the login bonus, and returns that day's number (0 if there is none).
Number GiveLoginBonus(Call& call);

}  // namespace Server
