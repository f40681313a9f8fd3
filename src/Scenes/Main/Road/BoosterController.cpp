/*
 * Draws the gaps between booster rows from the master tables and counts normal courses against
 * them. StartUp has to run before the first question, as it draws the first two thresholds; from
 * then on each row moves the second up and draws another.
 */
#include "Scenes/Main/Road/BoosterController.h"

#include "API/Master/BoosterTables.h"
#include "API/Master/RunSettingFilter.h"
#include "Runtime/Random.h"

namespace Zd::Scenes::Main {

using namespace API;

void BoosterController::StartUp() {
    nextCourseCount_ = GetNextBoosterCourseCount();
    afterNextcourseCount_ = nextCourseCount_ + GetNextBoosterCourseCount();
}

// With gaps of 3 and 4, the fourth and the eighth course get a row. While boosters are disabled,
// courses are not counted.
bool BoosterController::ShouldCreateBooster() {
    if (!APIData::runSettingFilter.boosterEnabled() || normalCourseCount_++ < nextCourseCount_) return false;
    nextCourseCount_ = afterNextcourseCount_;
    afterNextcourseCount_ += GetNextBoosterCourseCount();
    return true;
}

int BoosterController::GetNextBoosterCourseCount() {
    if (!APIData::runSettingFilter.boosterEnabled()) return 0;
    const BoosterTimingHolder& timings = APIData::boosterTimingHolder;
    const int key = timings.GetNextCount(++boosterCount_);
    return timings.GetNextCourseCount(key, Runtime::Random::Game().Range(0, timings.GetTotalRatio(key)));
}

}  // namespace Zd::Scenes::Main
