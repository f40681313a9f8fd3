#pragma once

// The record of one run: what it counts while it is played, and what the server makes of it afterwards.

#include <array>

#include "API/Master/BoosterTables.h"
#include "API/Master/CourseTable.h"
#include "Common/Singleton.h"
#include "Common/Skill.h"
#include "Model/Munchel.h"

namespace Zd::Model {

struct RunCounters {
    struct BoosterTally {
        int count = 0;  // pick-ups
        std::int64_t point = 0;
        int triggerCount = 0;
    };

    int& Munchel(MunchelKind kind) { return ByKind(kind, normalMunchel, silverMunchel, goldMunchel, rainbowMunchel); }
    int& GrobbinBlockMunchel(MunchelKind kind) {
        return ByKind(kind, grobbinBlockNormalMunchel, grobbinBlockSilverMunchel, grobbinBlockGoldMunchel,
                      grobbinBlockRainbowMunchel);
    }
    // Throws for the magnet and the rocket, which count as items.
    BoosterTally& Tally(Booster::type kind) { return At(boosters, Booster::typeInt(kind) - 1); }

    std::int64_t totalMunchel() const { return goldMunchel + normalMunchel + rainbowMunchel + silverMunchel; }
    int moveCount() const { return moveLeft + moveRight; }

    std::int64_t userRunPlayId = 0;
    int startBooster = -1;
    int speedLevel = 0;

    // Coins, and those of them that came out of blocks.
    int normalMunchel = 0, silverMunchel = 0, goldMunchel = 0, rainbowMunchel = 0;
    int grobbinBlockNormalMunchel = 0, grobbinBlockSilverMunchel = 0;
    int grobbinBlockGoldMunchel = 0, grobbinBlockRainbowMunchel = 0;

    int normalJump = 0, doubleJump = 0, springJump = 0, rolling = 0, moveLeft = 0, moveRight = 0;
    int jumpOver = 0, goThrough = 0, sideCollide = 0, sideCollideFlomPa = 0;
    int fireMode = 0, pastelleRocket = 0, magnet = 0;
    std::array<BoosterTally, 6> boosters{};

    int soulRecoverCount = 0, objectCrashCount = 0;
    float invincibleSecond = 0;
    int revivalCount = 0, revaivalOveluneUseCount = 0, revaivalVideoCount = 0;
    int courseNormalCount = 0, courseFireCount = 0, courseRocketCount = 0, courseRocketFireCount = 0;
};

// From the answer to the run save.
struct RunOutcome {
    int levelBounusPercent = 0;
    std::int64_t levelBounusScore = 0, totalScore = 0;
    std::int64_t beforeHiscore = 0, afterHiscore = 0;
    int exp = 0, rewardMedal = 0;
    int beforeUserLevel = 1, afterUserLevel = 1, levelupRewardMedal = 0, levelUpBounusPercent = 0;
    int clearMissionGroupId = 0, clearMissionGroupMissionSubno = 0;
    // The boosters that were picked up; the three lists run side by side.
    std::vector<int> boosterIdList, boosterTriggerCountList;
    std::vector<std::int64_t> boosterPointList;

    bool IsNewRecord() const { return afterHiscore > beforeHiscore; }
};

// What the debug screens force on the roads. An empty row forces nothing.
struct DebugCourses {
    bool debugCourse = false;  // the speed level stays at debugRunSpeed
    int debugRunSpeed = 0;
    Row<RunCourseEntity> debugNormalEntity, debugFireCourseEntity;
    Row<RunCourseEntity> debugRocketCourseEntity, debugRocketFireCourseEntity;
};

class MainResultData : public Singleton<MainResultData>, public RunCounters, public RunOutcome, public DebugCourses {
public:
    struct MunchelDetailInfo {
        std::int64_t obtainCount = 0;
        std::int64_t score = 0;
    };

    struct SkillUpDetaiInfo {
        std::string skillName;
        std::int64_t obtainCount = 0;
        std::int64_t score = 0;
    };

    // Starts a new run. Whoever followed the last one hears no more.
    void Initialize();
    void SetDebugDataToStartBooster();

    // These build the score's detail lines: from this record, and from the result of a run that was left unfinished.
    void MakeDetailInfo();
    void MakeDetailInfoContinue();

    Property<int> distance;
    Property<std::int64_t> score;
    Property<int> treasureScore;

    // Initialize leaves all of these alone.
    std::vector<int> treasureEventDailyNos, treasureEventTotalNos;
    int treasureEventExtraNo = 0;
    MunchelDetailInfo normalMunchelDetail, silverMunchelDetail, goldMunchelDetail, rainbowMunchelDetail;
    std::vector<SkillUpDetaiInfo> skillUpdetailInfo;

private:
    void Awake() override { Initialize(); }
    void ApplyDebugSettings();
    void SetSkillDetailInfo(Skill::SkillId id, std::int64_t count);
};

}  // namespace Zd::Model
