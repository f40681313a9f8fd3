#pragma once

// What to do when a scene cannot go on, so that the player is never left behind a loading screen or the blocker.

#include "Common/Prelude.h"

namespace Zd::Service::Manager {

// Opens the error dialog whose only way on is the title.
void ShowReboot();

// Lets the task run. If it fails, the failure is reported and that dialog opens.
void RebootIfFails(Task<> task);

}  // namespace Zd::Service::Manager
