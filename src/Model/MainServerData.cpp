/*
 * Gathers the values a run is played with. Awake copies the tuning from a prefab, and AppStart
 * then clears what the last run left and lays the server's settings over it, with debug values on
 * top. Skills are added afterwards, one grant at a time, and looked up by id while the run tallies
 * their uses. The master data must be loaded before AppStart, because the settings and course
 * weights are read there.
 */
#include "Model/MainServerData.h"

#include "API/Master/CourseTable.h"
#include "API/Master/RunSettingFilter.h"
#include "Common/AppParmanentData.h"
#include "Common/Util.h"
#include "Model/MainResultData.h"

namespace Zd::Model {

void MainServerData::Awake() {
    static_cast<RunTuning&>(*this) = *Instantiate("MainDataSetting", GetObject())->GetComponent<MainDataSetting>();
}

void MainServerData::AppStart() {
    missionInfo = {};
    otomoAnimationInfo.clear();
    revivalInfo.totalCount = 0;
    skillIdInfo.clear();
    Initialize();
    // After the settings, or the first run would start at the built-in speed.
    SetRunSpeed(0);
}

void MainServerData::Initialize() {
    const RunSettingFilter& settings = APIData::runSettingFilter;
    rocketSpeed = settings.rocketSpeed();
    dashSpeed = settings.dashSpeed();
    munchelScoreTable = {settings.munchelScoreNormal(), settings.munchelScoreSilver(), settings.munchelScoreGold(),
                         settings.munchelScoreRainbow()};
    rocketTimer = settings.rocketTimer();
    magnetTimer = settings.magnetTimer();
    fireModeTimer = settings.fireModeTimer();
    lookBackAnimationRate = settings.lookBackAnimationRateTable();
    jumpUpAnimationRate = settings.jumpUpAnimationRateTable();
    rollOverAnimationRate = settings.rollOverAnimationRateTable();
    munchelNumInFireMode = static_cast<float>(settings.munchalNumInFireMode());
    SetUpCourseRate();
    runSpeedTable = settings.runSpeedTable();
    maxScore = settings.maxScore();
    maxDistance = settings.maxDistance();
    maxTreasureItem = settings.maxTreasureItem();
    treasureItemNormalCourseRateTable = settings.treasureItemNormalCourseRateTable();
    // Comes after the settings, which would otherwise overwrite the debug values.
    DebugInitialize();
}

void MainServerData::DebugInitialize() {
    using namespace AppParmanentData;
    if (Util::IsReleaseApp()) return;
    // Zero or less means that nothing is forced and the server's value stays.
    if (debugMunchelNumInFireMode > 0) munchelNumInFireMode = debugMunchelNumInFireMode;
    if (debugFireModeTimer > 0) fireModeTimer = debugFireModeTimer;
}

void MainServerData::SetUpCourseRate() {
    const RunCourseHolder& courses = APIData::runCourseHolder;
    // Both course lists need an entry for each speed level, as the level is the index into them.
    for (int level = 0; level < speedLevelNum; ++level) {
        normalCourseRate[level] = At(courses.normalCourses, level).rates;
        fireModeCourseRate[level] = At(courses.fireModeCourses, level).rates;
    }
    pastaelleRocketNormalCourseRate = courses.pastaelleRocketNormalCourses.rates;
    pastaelleRocketFireModeCourseRate = courses.pastaelleRocketFireModeCourses.rates;
}

void MainServerData::SetRevivalInfo(int totalCount, int videoCount, std::vector<int> oveluneNumber) {
    // Braced values are evaluated from left to right, so the size is read before the vector is
    // moved away. Costs of {5, 10, 20} give an oveluneUseCount of 3.
    revivalInfo = {totalCount, static_cast<int>(oveluneNumber.size()), videoCount, std::move(oveluneNumber)};
    MainResultData& result = *MainResultData::instance();
    result.revaivalVideoCount = result.revaivalOveluneUseCount = result.revivalCount = 0;
}

// The pointer goes into the vector, so it holds only until a skill is added or the list is
// cleared.
MainServerData::SkillIdInfo* MainServerData::FindSkill(Skill::SkillId id) {
    const auto found = std::ranges::find(skillIdInfo, id, &SkillIdInfo::skillId);
    return found == skillIdInfo.end() ? nullptr : &*found;
}

void MainServerData::SetSkillInfo(Skill::SkillId id, float value) {
    if (!ContainsSkillId(id)) skillIdInfo.push_back({.skillId = id});
    // Looked up after the insertion, which may have moved the entries. Grants add up: 5 from one
    // owner and 10 from another make 15, in a single entry.
    FindSkill(id)->value += value;
}

float MainServerData::GetSkillValue(Skill::SkillId id) {
    const SkillIdInfo* skill = FindSkill(id);
    return skill ? skill->value : 0;
}

void MainServerData::UpdateSkillUseCount(Skill::SkillId id, int count) {
    // Adds to the tally, whereas UpdateSkillUseCountResult replaces it with a final figure.
    if (SkillIdInfo* skill = FindSkill(id)) skill->count += count;
}

void MainServerData::UpdateSkillUseCountResult(Skill::SkillId id, int count) {
    if (SkillIdInfo* skill = FindSkill(id)) skill->count = count;
}

int MainServerData::GetMunchelScore(MunchelKind kind) const {
    const MunchelScore& scores = munchelScoreTable;
    return ByKind(kind, scores.normal, scores.silver, scores.gold, scores.raibow);
}

}  // namespace Zd::Model
