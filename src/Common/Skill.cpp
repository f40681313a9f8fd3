/*
 * Translates between the game's own skill ids and the master data's pairs of skill id and trigger
 * parameter, and lists the skills in effect for a run. One table, indexed by the client id,
 * answers the questions about name, category and unit; the reverse direction searches it.
 * SkillInfoData gathers the skills of a costume and its companions, either those equipped or a
 * given set, and converts each row at its owner's level.
 */
#include "Common/Skill.h"

#include "API/Player/CollectionTables.h"
#include "Common/AppParmanentData.h"
#include "Common/Prelude.h"
#include "Common/Util.h"
#include "Runtime/Strings.h"

namespace Zd::Common {

using Skill::SkillCategory;
using Skill::SkillId;

namespace {

// One client skill. The pair of mSkillId and mRunTriggerParam differs in every row, which is what
// makes the reverse search unambiguous. The defaults suit the score skills, so their rows can stop
// after the pair.
struct SkillInfoConvert {
    const char* name = "";
    int mSkillId = 0;
    int mRunTriggerParam = 0;
    SkillCategory category = SkillCategory::ScoreUp;
    const char* unit = "点";
};

// In the order of the ids.
constexpr SkillInfoConvert skillInfoConverts[] = {
    {"マンチェル", 2, 1},
    {"ノーマルマンチェル", 3, 1},
    {"シルバーマンチェル", 4, 1},
    {"ゴールドマンチェル", 5, 1},
    {"レインボーマンチェル", 6, 1},
    {"ジャンプ1回ごとに", 10, 1},
    {"ジャンプ5回ごとに", 10, 5},
    {"ジャンプ10回ごとに", 10, 10},
    {"ころがる1回ごとに", 17, 1},
    {"ころがる5回ごとに", 17, 5},
    {"ころがる10回ごとに", 17, 10},
    {"きょり10mごとに", 18, 10},
    {"きょり50mごとに", 18, 50},
    {"きょり100mごとに", 18, 100},
    {"きょり500mごとに", 18, 500},
    {"きょり1000mごとに", 18, 1000},
    {"スタートダッシュ", 19, 0, SkillCategory::TimeUp, "秒"},
    {"パステルロケット", 20, 0, SkillCategory::TimeUp, "秒"},
    {"じしゃく", 21, 0, SkillCategory::TimeUp, "秒"},
    {"ファイヤーモード", 22, 0, SkillCategory::TimeUp, "秒"},
    {"タンベロ魂", 1, 0, SkillCategory::Defence, "倍"},
    {"ダブルジャンプ", 23, 0, SkillCategory::Special, ""},
    {"ファイヤーゲージ上昇率", 24, 0, SkillCategory::Special, "倍"},
    {"障害物をころがってくぐると", 25, 1},
    {"障害物をジャンプでこえると", 26, 1},
    {"横から障害物にぶつかると", 27, 1},
    {"横から障害物にぶつかるとふろんぱ出現", 16, 1},
};

SkillInfoConvert InfoOf(SkillId id) {
    // Ids count from 1 and the table from 0, so a row inserted in the middle would shift the
    // meaning of those after it.
    const int index = static_cast<int>(id) - 1;
    // An id outside the table gets empty texts and zeros. The unit is blanked explicitly because
    // its default is not empty; the category stays ScoreUp.
    if (index < 0 || index >= std::ssize(skillInfoConverts)) return {.unit = ""};
    return skillInfoConverts[index];
}

void Append(std::vector<SkillConverter::ActiveSkill>& skills, const auto& rows, int level) {
    for (const auto& row : rows) skills.push_back(SkillConverter::Convert(*row, level));
}

}  // namespace

std::map<SkillId, std::string> Skill::GetSkills() {
    std::map<SkillId, std::string> skillNames;
    for (const SkillId id : MembersOf<SkillId>()) skillNames[id] = InfoOf(id).name;
    return skillNames;
}

std::string Skill::GetSkillName(SkillId skillId) {
    const SkillInfoConvert info = InfoOf(skillId);
    // The master name is shared by the variants of a skill, and the parameter tells them apart:
    // for the row with 18 and 50, "{T}" becomes "50".
    return Replace(APIData::skillHolder.GetByPrimary(info.mSkillId)->name.Get(), "{T}",
                   ToString(info.mRunTriggerParam));
}

SkillId Skill::GetSkillId(int skillId, int runTriggerParam) {
    return SkillConverter::GetClientSkillIdFromMasterDataSkillIdAndRunTriggetParam(skillId, runTriggerParam);
}

SkillCategory Skill::GetSkillCategoty(SkillId skillId) {
    return InfoOf(skillId).category;
}

std::string Skill::IconSpriteName(SkillId skillId) {
    // Indexed by the category's number, so the order must follow that of SkillCategory, and a new
    // category needs an icon here.
    constexpr const char* icons[] = {"icon_skill_score", "icon_skill_time", "icon_skill_shield", "icon_skill_special"};
    return icons[static_cast<int>(GetSkillCategoty(skillId))];
}

std::string Skill::Unit(SkillId skillId) {
    return InfoOf(skillId).unit;
}

int SkillConverter::GetMasterDataSkillId(SkillId skillId) {
    return InfoOf(skillId).mSkillId;
}

int SkillConverter::GetMasterDataRunTriggerParam(SkillId skillId) {
    return InfoOf(skillId).mRunTriggerParam;
}

SkillId SkillConverter::GetClientSkillIdFromMasterDataSkillIdAndRunTriggetParam(int skillId, int runTriggerParam) {
    for (const SkillId id : MembersOf<SkillId>()) {
        // Skill 10 with parameter 5 passes over the row with 10 and 1 and stops at the seventh
        // row, so the id numbered 7 is returned.
        if (InfoOf(id).mSkillId == skillId && InfoOf(id).mRunTriggerParam == runTriggerParam) return id;
    }
    // An unknown pair yields this id and no error, so a caller cannot tell it from a real match.
    return SkillId::ID_002;
}

std::vector<SkillConverter::ActiveSkill> SkillConverter::SkillInfoData() {
    std::vector<ActiveSkill> skills;
    const Row<UserCosplayEntity> costume = APIData::userCosplayHolder.GetByEquiptment();
    Append(skills, costume->GetCosplayEntity()->GetCosplaySkillEntities(), costume->level);
    if (!Util::IsReleaseApp() && AppParmanentData::debugDataUpdateCosplaySkill) {
        // Replaces the costume's skills with the single debug one. It stands before the companions
        // are added, so theirs remain in effect.
        skills = {{static_cast<SkillId>(AppParmanentData::debugDataUpdateCosplaySkillSkillId),
                   AppParmanentData::debugDataUpdateCosplaySkillEffectParam}};
    }
    for (const auto& companion : APIData::userSupporterHolder.GetByEquiptmentAll()) {
        Append(skills, companion->GetSupporterEntity()->GetSupporterSkillEntities(), companion->level);
    }
    return skills;
}

// Works from the given costume, companions and levels alone, so neither the player's equipment nor
// the debug skill has a say in the result.
std::vector<SkillConverter::ActiveSkill> SkillConverter::SkillInfoData(const CosplayEntity& cosplay, int cosplayLevel,
                                                                       const SupporterLevels& supporters) {
    std::vector<ActiveSkill> skills;
    Append(skills, cosplay.GetCosplaySkillEntities(), cosplayLevel);
    // Each companion brings its own level, which applies to its skills only; the costume's level
    // is not passed on to them.
    for (const auto& [companion, level] : supporters) Append(skills, companion->GetSupporterSkillEntities(), level);
    return skills;
}

}  // namespace Zd::Common
