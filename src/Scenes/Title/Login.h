#pragma once

// The steps from a saved identity to a session, which the title, registration and AppInitialize put together in their
// own ways. An answer that cannot be used fails the step.

#include "Common/Prelude.h"

namespace Zd::Scenes::Login {

bool IsNewUser();

// Brings the master tables and the versions that later requests carry.
Task<> FetchMasters();
Task<> LoadAssetCatalogue();
Task<> StartSession();

// All that comes before a login or a registration, from empty tables on.
Task<> Initialize();
// The title's whole login: that, the session, and the options that changed since the last one.
Task<> LogIn();
// Under the saved player's id.
void StartCrashReports();

// Keeps the token, and the player that the same answer brought. Throws, and saves nothing, if either is missing.
// The row of an earlier login does not pass for the expected player's.
void SaveIdentity(const std::string& token, std::optional<std::int64_t> expectedPlayerId = {});

// Loads Home, unless the login has settled an unfinished run: its result must be seen first.
void EnterGame();

}  // namespace Zd::Scenes::Login
