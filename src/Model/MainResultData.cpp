/*
 * Resets the shared record of a run and, in debug builds, presets it from the debug settings. The
 * presets come last in Initialize, since the resets before them would wipe them out.
 */
#include "Model/MainResultData.h"

#include "Common/AppParmanentData.h"
#include "Common/Util.h"

namespace Zd::Model {

namespace {

template <class T>
void Restart(Property<T>& counter) {
    // Followers are dropped before the zero is written, so those of the last run do not see their
    // counter fall back.
    counter.Dispose();
    counter = 0;
}

Row<RunCourseEntity> ForcedCourse(int id) {
    return id > 0 ? APIData::runCourseHolder.GetByPrimary(id) : nullptr;
}

}  // namespace

void MainResultData::Initialize() {
    Restart(distance);
    Restart(score);
    Restart(treasureScore);
    // Each cast picks one base, so the members declared in MainResultData itself keep their
    // values.
    static_cast<RunCounters&>(*this) = {};
    static_cast<RunOutcome&>(*this) = {};
    static_cast<DebugCourses&>(*this) = {};
    if (Util::IsDebugBuild()) ApplyDebugSettings();
}

void MainResultData::ApplyDebugSettings() {
    using namespace AppParmanentData;
    score = debugGameStartScore;
    treasureScore = debugAddTreasureItem;
    normalMunchel = debugMunchelNormal;
    silverMunchel = debugMunchelSilver;
    goldMunchel = debugMunchelGold;
    rainbowMunchel = debugMunchelRainbow;

    // The setting is stored one too high so that 0 can mean off: 1 forces speed level 0, and 3
    // forces level 2. The rocket courses below do not depend on it.
    debugCourse = debugCourseSpeed > 0;
    if (debugCourse) {
        debugRunSpeed = debugCourseSpeed - 1;
        debugNormalEntity = ForcedCourse(debugCourseId);
        debugFireCourseEntity = ForcedCourse(debugFireCourseId);
    }
    debugRocketCourseEntity = ForcedCourse(debugRocketCourseId);
    debugRocketFireCourseEntity = ForcedCourse(debugFireRocketCourseId);
}

void MainResultData::SetDebugDataToStartBooster() {
    const int forced = AppParmanentData::debugBoosterRunStartId;
    if (Util::IsDebugBuild() && forced > 0) startBooster = forced;
}

}  // namespace Zd::Model
