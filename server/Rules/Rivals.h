#pragma once

// The invented players who fill the rankings and the friend lists. They are worked out from the catalogue's names,
// so they are the same for everybody and nothing of them is stored.

#include "server/Rules/Call.h"

namespace Server {

// As rows of a friend list, with no relation to the player. Their user ids count from 1.
Table Rivals(const Call& call);

// The rival's best score in a ranking period: within the range of the rival's class, and never above "max_score".
Number RivalScore(const Call& call, const Row& rival, Number runRankingId);

}  // namespace Server
