#pragma once

// Fills a run save from the two records of the run, and takes the server's result back into them.

#include "API/Endpoints/RunEndpoints.h"
#include "Model/Munchel.h"

namespace Zd::Model {

// At a game over that can still be revived, or for good.
enum class SaveTiming { Continue, End };

void FillRunSave(API::APIRunSave& save, SaveTiming timing);
void TakeRunResult(const API::APIResponseValuesRunSave& result);

}  // namespace Zd::Model
