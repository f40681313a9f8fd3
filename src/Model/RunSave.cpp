/*
 * Translates between the run's records and the save exchanged with the server. FillRunSave reads
 * the counters from MainResultData and the skills from MainServerData, and sends the score both
 * with and without the level bonus. TakeRunResult writes the answer back into MainResultData,
 * where the result's figures replace the local ones. Both work on the shared instances, so they
 * must run before Initialize clears the record for the next run.
 */
#include "Model/RunSave.h"

#include "API/Player/AccountTable.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"

namespace Zd::Model {

namespace {

// Pairs each field of the save with the counter that feeds it, and FillRunSave copies them in one
// loop. A new plain counter needs a row here to be sent; values that need converting are set by
// hand in FillRunSave.
constexpr std::pair<Int APIRunSave::*, int RunCounters::*> counters[] = {
    {&APIRunSave::munchelNormalCount, &RunCounters::normalMunchel},
    {&APIRunSave::munchelSilverCount, &RunCounters::silverMunchel},
    {&APIRunSave::munchelGoldCount, &RunCounters::goldMunchel},
    {&APIRunSave::munchelRainbowCount, &RunCounters::rainbowMunchel},
    {&APIRunSave::blockGrobbinMunchelNormalCount, &RunCounters::grobbinBlockNormalMunchel},
    {&APIRunSave::blockGrobbinMunchelSilverCount, &RunCounters::grobbinBlockSilverMunchel},
    {&APIRunSave::blockGrobbinMunchelGoldCount, &RunCounters::grobbinBlockGoldMunchel},
    {&APIRunSave::blockGrobbinMunchelRainbowCount, &RunCounters::grobbinBlockRainbowMunchel},
    {&APIRunSave::flompaCount, &RunCounters::sideCollideFlomPa},
    {&APIRunSave::jumpCount, &RunCounters::normalJump},
    {&APIRunSave::doubleJumpCount, &RunCounters::doubleJump},
    {&APIRunSave::rollCount, &RunCounters::rolling},
    {&APIRunSave::moveRightCount, &RunCounters::moveRight},
    {&APIRunSave::moveLeftCount, &RunCounters::moveLeft},
    {&APIRunSave::objectSideCount, &RunCounters::sideCollide},
    {&APIRunSave::objectRollCount, &RunCounters::goThrough},
    {&APIRunSave::objectJumpCount, &RunCounters::jumpOver},
    {&APIRunSave::springCount, &RunCounters::springJump},
    {&APIRunSave::fireCount, &RunCounters::fireMode},
    {&APIRunSave::rocketCount, &RunCounters::pastelleRocket},
    {&APIRunSave::magnetCount, &RunCounters::magnet},
    {&APIRunSave::soulRecoverCount, &RunCounters::soulRecoverCount},
    {&APIRunSave::objectCrashCount, &RunCounters::objectCrashCount},
    {&APIRunSave::coarseNormalCount, &RunCounters::courseNormalCount},
    {&APIRunSave::coarseFireCount, &RunCounters::courseFireCount},
    {&APIRunSave::coarseRocketCount, &RunCounters::courseRocketCount},
    {&APIRunSave::coarseRocketFireCount, &RunCounters::courseRocketFireCount},
};

// In single precision, so a score above 2^24 loses its last digits.
std::int64_t WithLevelBonus(std::int64_t score) {
    // Needs a logged-in user whose level has a row. The division is done in floating point, so 50
    // percent gives a factor of 1.5 and turns 1,000 into 1,500; whole numbers would cut the factor
    // to 1.
    const int percent = APIData::userHolder.GetLoginUser()->GetLevelUserEntity()->runScoreLevelBonusPercent;
    return static_cast<std::int64_t>(static_cast<float>(percent + 100) / 100 * static_cast<float>(score));
}

void FillSkills(APIRunSave& save) {
    const auto& skills = MainServerData::instance()->skillIdInfo;
    // Stops at the shorter of the two: skills beyond the save's slots are not sent, and slots
    // beyond the skills are left as they were. Slots follow the order in which the skills were
    // first granted.
    for (std::size_t i = 0; i < std::min(skills.size(), std::size(save.skills)); ++i) {
        save.skills[i].skillId = SkillConverter::GetMasterDataSkillId(skills[i].skillId);
        save.skills[i].runTriggerParam = SkillConverter::GetMasterDataRunTriggerParam(skills[i].skillId);
        save.skills[i].count = skills[i].count;
    }
}

// Only those that were picked up.
void FillBoosters(APIRunSave& save, const RunCounters& run) {
    // The four lists run side by side, so one index must mean the same booster in all of them.
    // That is why a slot is either added to each list or skipped altogether.
    std::vector<int> ids;
    std::vector<int> takeCounts;
    std::vector<int> triggerCounts;
    std::vector<std::int64_t> scores;
    for (int slot = 0; slot < std::ssize(run.boosters); ++slot) {
        const RunCounters::BoosterTally& tally = run.boosters[slot];
        if (tally.count == 0) continue;
        // Booster ids start at 1 and slots at 0, the reverse of the step in RunCounters::Tally:
        // slot 2 is sent as id 3.
        ids.push_back(slot + 1);
        takeCounts.push_back(tally.count);
        triggerCounts.push_back(tally.triggerCount);
        scores.push_back(tally.point);
    }
    save.boosterIds = ids;
    save.boosterTakeCounts = takeCounts;
    save.boosterTriggerCounts = triggerCounts;
    save.boosterScores = scores;
}

// Touches nothing but the RunOutcome part. TakeRunResult passes the whole record, which binds here
// as that base.
void TakeOutcome(RunOutcome& outcome, const APIResponseValuesRunSave& result) {
    outcome.totalScore = result.score;
    outcome.levelBounusPercent = result.levelBonusPercent;
    outcome.levelBounusScore = result.levelBonusScore;
    outcome.beforeHiscore = result.beforeHiscore;
    outcome.afterHiscore = result.afterHiscore;
    outcome.exp = result.exp;
    outcome.rewardMedal = result.medal;
    outcome.beforeUserLevel = result.beforeUserLevel;
    outcome.afterUserLevel = result.afterUserLevel;
    outcome.levelupRewardMedal = result.userLevelupTakeMedal;
    outcome.levelUpBounusPercent = result.afterRunScoreLevelBonusPercent;
    outcome.clearMissionGroupId = result.clearMissionGroupId;
    outcome.clearMissionGroupMissionSubno = result.clearMissionGroupMissionSubno;
    outcome.boosterIdList = result.boosterIds.Get();
    outcome.boosterTriggerCountList = result.boosterTriggerCounts.Get();
    outcome.boosterPointList = result.boosterScores.Get();
}

}  // namespace

void FillRunSave(APIRunSave& save, SaveTiming timing) {
    const MainResultData& run = *MainResultData::instance();
    save.userRunPlayId = run.userRunPlayId;
    save.runEnd = timing == SaveTiming::End;
    save.saveTiming = timing == SaveTiming::End ? "" : "continue";
    // With a bonus of 50 percent, a run score of 1,000 is sent as a score of 1,500 and a subtotal
    // of 1,000.
    save.score = WithLevelBonus(run.score);
    save.scoreSubtotal = run.score.Get();
    save.distance = run.distance.Get();
    save.treasureItemCount = run.treasureScore.Get();
    // Levels count from 0 in the run and from 1 in the save, so level 0 is sent as 1.
    save.lastSpeedLevel = run.speedLevel + 1;
    // The fraction is cut off, not rounded: 7.9 seconds are sent as 7.
    save.invincibleSecond = static_cast<int>(run.invincibleSecond);
    for (const auto& [field, counter] : counters) save.*field = run.*counter;
    FillSkills(save);
    FillBoosters(save, run);
}

void TakeRunResult(const APIResponseValuesRunSave& result) {
    MainResultData& run = *MainResultData::instance();
    TakeOutcome(run, result);
    // The subtotal goes back, not the score with the bonus, which TakeOutcome has put into
    // totalScore. Otherwise a later FillRunSave would add the level bonus a second time.
    run.score = result.scoreSubtotal.Get();
    run.distance = result.distance.Get();
    run.normalMunchel = result.munchelNormalCount;
    run.silverMunchel = result.munchelSilverCount;
    run.goldMunchel = result.munchelGoldCount;
    run.rainbowMunchel = result.munchelRainbowCount;
    // Initialize does not clear the treasure event numbers, so they stay until the next result
    // replaces them.
    run.treasureEventDailyNos = result.treasureEventDailyNos.Get();
    run.treasureEventTotalNos = result.treasureEventTotalNos.Get();
    run.treasureEventExtraNo = result.treasureEventExtraNo;
}

}  // namespace Zd::Model
