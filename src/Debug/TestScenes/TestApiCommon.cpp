/*
 * Reads the test account from the settings anew on each call, and logs in with it by sending the
 * login request and copying the identity into AppParmanentData.
 */
#include "Debug/TestScenes/TestApiCommon.h"

#include "API/Endpoints/APIUserLogin.h"
#include "Common/AppParmanentData.h"
#include "Config/Settings.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Zd::Debug::TestApiCommon {

std::int64_t playerid() {
    return ParseLong(Provided<Config::Settings>().TextOr("test_player_id", "0"));
}

std::string token() {
    return Provided<Config::Settings>().TextOr("test_token", "");
}

std::string rankingSessionToken() {
    return Provided<Config::Settings>().TextOr("test_ranking_session_token", "");
}

Task<> UserLogin() {
    APIUserLogin api;
    api.playerid = playerid();
    api.token = token();
    const auto response = co_await api.SendRequest();
    // Reached only if the request did not throw, so a failed login leaves the stored identity as
    // it was. Only the session token comes from the response.
    AppParmanentData::sessionToken = response.values->sessionToken;
    AppParmanentData::playerId = playerid();
    AppParmanentData::token = token();
}

}  // namespace Zd::Debug::TestApiCommon
