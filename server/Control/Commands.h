#pragma once

// The commands by which a test steers the server. docs/server.md lists them.

#include "server/Control/Backend.h"
#include "server/Control/CommandLine.h"

namespace Server {

std::string RunCommand(Backend& backend, CommandLine line);

// Registers a player, with the details that the `player` command takes.
Identity CreatePlayer(Backend& backend, CommandLine details);

// Runs a command that reads or changes one player. False if `name` is not one of those.
bool RunPlayerCommand(Call& call, const std::string& name, CommandLine& line, std::string& output);

// Runs an endpoint's rule on the player that `call` holds, whether or not it is served.
void RunEndpoint(Call& call, const std::string& name, const Row& request);

}  // namespace Server
