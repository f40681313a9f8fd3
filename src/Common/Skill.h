#pragma once

// The 27 skills that the run knows, how the server's skills map to them, and how they are shown.

#include <map>
#include <string>
#include <vector>

#include "Runtime/Enum.h"

namespace Zd::API {
struct CosplayEntity;
struct SupporterEntity;
}  // namespace Zd::API

namespace Zd::Common {

namespace Skill {

NAMED_ENUM(SkillId, ID_001 = 1, ID_002, ID_003, ID_004, ID_005, ID_006, ID_007, ID_008, ID_009, ID_010, ID_011, ID_012,
           ID_013, ID_014, ID_015, ID_016, ID_017, ID_018, ID_019, ID_020, ID_021, ID_022, ID_023, ID_024, ID_025,
           ID_026, ID_027);
NAMED_ENUM(SkillCategory, ScoreUp, TimeUp, Defence, Special);

// Those that the rules single out.
inline constexpr SkillId anyCoin = SkillId::ID_001, startDash = SkillId::ID_017, longerRocket = SkillId::ID_018,
                         longerMagnet = SkillId::ID_019, longerFireMode = SkillId::ID_020, soul = SkillId::ID_021,
                         doubleJump = SkillId::ID_022, fireGaugeRate = SkillId::ID_023, goThrough = SkillId::ID_024,
                         jumpOver = SkillId::ID_025, sideHit = SkillId::ID_026, flompa = SkillId::ID_027;

// The built-in names, for the debug screens.
std::map<SkillId, std::string> GetSkills();
// The server's name, with the trigger value filled in.
std::string GetSkillName(SkillId skillId);
// From the server's skill id.
SkillId GetSkillId(int skillId, int runTriggerParam);

SkillCategory GetSkillCategoty(SkillId skillId);
std::string IconSpriteName(SkillId skillId);
std::string Unit(SkillId skillId);

}  // namespace Skill

namespace SkillConverter {

struct ActiveSkill {
    Skill::SkillId skillId;
    float value;
};

// Both give 0 for an id that is no skill.
int GetMasterDataSkillId(Skill::SkillId skillId);
int GetMasterDataRunTriggerParam(Skill::SkillId skillId);

// A pair that the run does not know counts as skill 2.
Skill::SkillId GetClientSkillIdFromMasterDataSkillIdAndRunTriggetParam(int skillId, int runTriggerParam);

// The skills of the costume that is worn, then those of the companions. One id may come more than once.
std::vector<ActiveSkill> SkillInfoData();
// The same for a team that the player need not own.
using SupporterLevels = std::vector<std::pair<const API::SupporterEntity*, int>>;
std::vector<ActiveSkill> SkillInfoData(const API::CosplayEntity& cosplay, int cosplayLevel,
                                       const SupporterLevels& supporters);

// A costume's or a companion's skill row at its owner's level.
template <class SkillRow>
ActiveSkill Convert(const SkillRow& row, int level) {
    return {Skill::GetSkillId(row.skillId, row.CalcTriggerParam(level)), row.CalcEffectParam(level)};
}

}  // namespace SkillConverter
}  // namespace Zd::Common
