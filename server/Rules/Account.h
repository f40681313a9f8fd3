#pragma once

// Who a player is: registration, identity and the account row.

#include "server/Rules/Call.h"

namespace Server {

// Loads the player that the request names, or refuses it.
void Authenticate(Call& call, Access access);

// Gives the player a new token and ends the session. Only the token's hash is kept.
std::string IssueToken(Call& call);

// The account row as it is sent, with its extension keys.
Row AccountRow(Call& call);

}  // namespace Server
