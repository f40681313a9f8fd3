/*
 * Builds the wire keys of a run member's fields from its name and attaches those fields to the
 * record that owns it.
 */
#include "API/Response/RunSaveResult.h"

namespace Zd::API {

// Member "main" with number 2 gives "main_skill_2_id", "main_skill_2_count" and
// "main_skill_2_score".
RunSaveMember::Skill::Skill(Record* owner, std::string_view member, int number)
    : id(owner, LastingKey(Runtime::Format("{0}_skill_{1}_id", member, number))),
      count(owner, LastingKey(Runtime::Format("{0}_skill_{1}_count", member, number))),
      score(owner, LastingKey(Runtime::Format("{0}_skill_{1}_score", member, number))) {}

// Keys count skills from 1, so skills[0] reads the keys with "skill_1".
RunSaveMember::RunSaveMember(Record* owner, std::string_view name)
    : id(owner, LastingKey(Runtime::Format("{0}_id", name))),
      level(owner, LastingKey(Runtime::Format("{0}_level", name))),
      skills{{owner, name, 1}, {owner, name, 2}, {owner, name, 3}} {}

}  // namespace Zd::API
