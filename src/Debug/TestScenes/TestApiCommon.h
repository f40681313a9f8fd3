#pragma once

// The account that the test scenes log in with. It is each developer's own: see docs/debug.md.

#include "Common/Prelude.h"

namespace Zd::Debug::TestApiCommon {

// 0 and empty texts where the settings have none.
std::int64_t playerid();
std::string token();
std::string rankingSessionToken();

inline bool IsConfigured() {
    return playerid() != 0;
}

// Logs in as that account, and saves it as the device's identity.
Task<> UserLogin();

}  // namespace Zd::Debug::TestApiCommon
