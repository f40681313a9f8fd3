#pragma once

// What a run is played with: the tuning, the server's run settings, and the player's skills, mission, figures and
// revivals. RunPreparation fills it; the run only tallies the skills' uses in it.

#include "Common/AnimationInfo.h"
#include "Common/MainDataSetting.h"
#include "Common/Mission.h"
#include "Common/Singleton.h"
#include "Common/Skill.h"
#include "Model/Munchel.h"

namespace Zd::Model {

class MainServerData : public Singleton<MainServerData>, public RunTuning {
public:
    struct SkillIdInfo {
        Skill::SkillId skillId{};
        float value = 0;  // summed over all who grant it
        int count = 0;    // how often it took effect
    };

    struct MissionInfo {
        Mission::MissionId id{};
        Sprite icon;
        std::int64_t numerator = 0;  // the progress before this run
        std::int64_t denominator = 0;
    };

    struct RevivalInfo {
        int totalCount = 0;
        int oveluneUseCount = 0;
        int videoUseCount = 0;
        std::vector<int> oveluneUseNumber;  // the balls that the first, second... such revival costs
    };

    // Forgets the last run's skills, mission, companions and revivals, and reads the server's settings.
    void AppStart();
    // Takes the weights that the course table last listed.
    void SetUpCourseRate();
    void SetRunSpeed(int level) { runSpeed = At(runSpeedTable, std::min(level, speedLevelNum - 1)); }

    void SetMissionInfo(Mission::MissionId id, Sprite icon, std::int64_t numerator, std::int64_t denominator) {
        missionInfo = {id, std::move(icon), numerator, denominator};
    }
    void SetOtomoInfo(OtomoInfo::OtomoAnimationInfo info) { otomoAnimationInfo.push_back(std::move(info)); }
    // Also zeroes the counts of revivals used.
    void SetRevivalInfo(int totalCount, int videoCount, std::vector<int> oveluneNumber);

    void SetSkillInfo(Skill::SkillId id, float value);
    bool ContainsSkillId(Skill::SkillId id) { return FindSkill(id) != nullptr; }
    // A skill that the run does not hold has the value 0, and counts nothing.
    float GetSkillValue(Skill::SkillId id);
    void UpdateSkillUseCount(Skill::SkillId id, int count = 1);
    void UpdateSkillUseCountResult(Skill::SkillId id, int count);

    int GetMunchelScore(MunchelKind kind) const;

    float runSpeed = 0;
    float fireModeTimer = 10;
    std::int64_t maxScore = 9'999'999'999;
    std::int64_t maxDistance = 999'999;

    int maxTreasureItem = 0;
    std::vector<int> treasureItemNormalCourseRateTable;
    static constexpr int treasureItemNormalCourseRateDenominator = 100;
    Layout treasureItem;
    Sprite treasureIcon;

    std::vector<SkillIdInfo> skillIdInfo;
    MissionInfo missionInfo;
    RevivalInfo revivalInfo;
    // Without any, the runner wears the built-in costume.
    std::shared_ptr<const CostumeClips> cosplayAnimationInfo;
    std::vector<OtomoInfo::OtomoAnimationInfo> otomoAnimationInfo;

private:
    void Awake() override;
    void Initialize();
    void DebugInitialize();
    SkillIdInfo* FindSkill(Skill::SkillId id);
};

}  // namespace Zd::Model
