#pragma once

// The texts that are shared. Each ends with the official site and the game's hash tags.

#include <string>

#include "API/Table/Row.h"

namespace Zd::API {
struct UserEntity;
}

namespace Zd::Service::ShareMessage {

// About the player who is logged in.
std::string HishScore();
std::string GameResult();
std::string MissionClear();
std::string LevelUp();
std::string TreasureClear();
std::string RankingResult(const std::string& className, const std::string& rankingNo);

std::string SharePlayerId(const API::Row<API::UserEntity>& user);

}  // namespace Zd::Service::ShareMessage
