#pragma once

// The present box, where the rewards of missions, treasure, rankings and the login bonus wait.

#include "server/Rules/Items.h"

namespace Server {

void SendPresent(Call& call, const Item& item, const std::string& comment);
void ExpirePresents(Call& call);

}  // namespace Server
