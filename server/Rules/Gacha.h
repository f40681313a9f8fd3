#pragma once

// The lottery for costumes and companions.

#include <vector>

#include "server/Rules/Items.h"

namespace Server {

// Grants the prizes, and announces them as a single result or as a bundle.
void AwardGachaPrizes(Call& call, const Row& gacha, const std::vector<Item>& prizes, bool isBundle);

}  // namespace Server
