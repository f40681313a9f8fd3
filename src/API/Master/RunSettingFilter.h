/*
 * Turns named text settings into typed values. Each accessor hands its key to Live, which finds
 * the row, and then lets the row parse its text into the wanted type. No value is kept here, so
 * two calls may give different results when a row's window opens or closes between them. Code that
 * needs one steady value for a whole run should read it once and hold on to it.
 */
#pragma once

// The run settings, typed. Each call reads the row that is live now, and throws if there is none.

#include "API/Master/SettingTables.h"

namespace Zd::API {

class RunSettingFilter {
public:
    // Speeds, and seconds
    std::vector<float> runSpeedTable() const { return Live("RunSpeedTable")->dataFloatList(); }
    float dashSpeed() const { return Live("DashSpeed")->dataFloat(); }
    float rocketSpeed() const { return Live("RocketSpeed")->dataFloat(); }
    float fireModeTimer() const { return Live("FireModeTimer")->dataFloat(); }
    float magnetTimer() const { return Live("MagnetTimer")->dataFloat(); }
    float rocketTimer() const { return Live("RocketTimer")->dataFloat(); }

    // Coins. Of the two spellings, the run reads "Munchal".
    int munchalNumInFireMode() const { return Live("MunchalNumInFireMode")->dataInt(); }
    // This is a separate key with its own row, so it can differ from the other spelling; changing
    // one does not change the other.
    int munchelNumInFireMode() const { return Live("MunchelNumInFireMode")->dataInt(); }
    int munchelScoreNormal() const { return Live("MunchelScoreNormal")->dataInt(); }
    int munchelScoreSilver() const { return Live("MunchelScoreSilver")->dataInt(); }
    int munchelScoreGold() const { return Live("MunchelScoreGold")->dataInt(); }
    int munchelScoreRainbow() const { return Live("MunchelScoreRainbow")->dataInt(); }

    // Draws
    bool boosterEnabled() const { return Live("BoosterEnabled")->dataBool(); }
    int blockGrobbinMunchelRatioNormal() const { return Live("BlockGrobbinMunchelRatioNormal")->dataInt(); }
    int blockGrobbinMunchelRatioSilver() const { return Live("BlockGrobbinMunchelRatioSilver")->dataInt(); }
    int blockGrobbinMunchelRatioGold() const { return Live("BlockGrobbinMunchelRatioGold")->dataInt(); }
    int blockGrobbinMunchelRatioRainbow() const { return Live("BlockGrobbinMunchelRatioRainbow")->dataInt(); }
    // The text is split and parsed on each call, and a new vector is returned: "10 20 30" gives
    // 10, 20 and 30. Keep the result instead of calling this inside a loop.
    std::vector<int> jumpUpAnimationRateTable() const { return Live("JumpUpAnimationRateTable")->dataIntList(); }
    std::vector<int> lookBackAnimationRateTable() const { return Live("LookBackAnimationRateTable")->dataIntList(); }
    std::vector<int> rollOverAnimationRateTable() const { return Live("RollOverAnimationRateTable")->dataIntList(); }
    std::vector<int> treasureItemNormalCourseRateTable() const {
        return Live("TreasureItemNormalCourseRateTable")->dataIntList();
    }

    // Course rates, for levels 1 to 6. The run takes its own from the course table instead.
    std::vector<int> normalLevelRate(int level) const {
        // The level becomes part of the key, so 3 reads "NormalLevel3Rate". It is not
        // range-checked here: a level without a live row fails like any other absent key.
        return Live(Runtime::Format("NormalLevel{0}Rate", level))->dataIntList();
    }
    std::vector<int> fireModeLevelRate(int level) const {
        // Level 2 reads "FireModeLevel2Rate", a row apart from the normal one of that level.
        return Live(Runtime::Format("FireModeLevel{0}Rate", level))->dataIntList();
    }
    std::vector<int> pastaelleRocketNormalCourseRateTable() const {
        return Live("PastaelleRocketNormalCourseRateTable")->dataIntList();
    }
    std::vector<int> pastaelleRocketFireModeCourseRateTable() const {
        return Live("PastaelleRocketFireModeCourseRateTable")->dataIntList();
    }

    // Revivals
    int restartTotalCount() const { return Live("RestartTotalCount")->dataInt(); }
    int restartVideoUseCount() const { return Live("RestartVideoUseCount")->dataInt(); }
    std::vector<int> restartOveluneUseNumber() const { return Live("RestartOveluneUseNumber")->dataIntList(); }

    // Results
    std::int64_t maxScore() const { return Live("MaxScore")->dataLong(); }
    // The three score limits are parsed as 64-bit numbers, while the limits for distance, exp,
    // medals and treasure items below are parsed as int.
    std::int64_t maxScoreLevelBonus() const { return Live("MaxScoreLevelBonus")->dataLong(); }
    std::int64_t maxScoreSubTotal() const { return Live("MaxScoreSubTotal")->dataLong(); }
    int maxDistance() const { return Live("MaxDistance")->dataInt(); }
    int maxExp() const { return Live("MaxExp")->dataInt(); }
    int maxMedal() const { return Live("MaxMedal")->dataInt(); }
    int maxTreasureItem() const { return Live("MaxTreasureItem")->dataInt(); }
    int userExpDistance() const { return Live("UserExpDistance")->dataInt(); }
    std::vector<int> sendRunDataOnDistance() const { return Live("SendRunDataOnDistance")->dataIntList(); }

private:
    // The search yields an empty row for an absent key, and the throw comes when the accessor
    // reaches through it. Keys are compared exactly, so a misspelt one compiles and fails only
    // when it is read.
    static Row<RunSettingEntity> Live(std::string_view key) {
        return APIData::runSettingHolder.GetPublishNowByProperty(key);
    }
};

namespace APIData {
// The class has no data members, so one constant object can serve all callers; the holder is
// looked up only when an accessor runs.
inline constexpr RunSettingFilter runSettingFilter;
}  // namespace APIData

}  // namespace Zd::API
