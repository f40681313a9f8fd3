#pragma once

// Fills MainServerData and MainResultData for a new run. The scene Main may be loaded after either function.

#include "Runtime/Task.h"

namespace Zd::Scenes::Main::RunPreparation {

// All that the tables tell: settings, skills and revivals. It needs neither downloads nor the server.
void FillFromTables();

// That, the figures of the costume, the companions and the treasure, and the server's play with its booster and
// mission. A missing row or asset fails the task.
Runtime::Task<> Prepare();

}  // namespace Zd::Scenes::Main::RunPreparation
