/*
 * Registers the five run endpoints and builds the numbered keys of the skill lines.
 */
#include "API/Endpoints/RunEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

const RegisterEndpoints<APIRunInit, APIRunStart, APIRunRestart, APIRunSave, APIRunResultReward> registered;

// Number 3 gives "skill_3_skill_id", "skill_3_run_trigger_param" and "skill_3_count". These keys
// are put together at run time, so they pass through LastingKey.
APIRunSave::SkillLine::SkillLine(Record* owner, int number)
    : skillId(owner, LastingKey(Runtime::Format("skill_{0}_skill_id", number))),
      runTriggerParam(owner, LastingKey(Runtime::Format("skill_{0}_run_trigger_param", number))),
      count(owner, LastingKey(Runtime::Format("skill_{0}_count", number))) {}

}  // namespace Zd::API
