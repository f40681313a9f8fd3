// Setting up a run, on a course of the game's or one that the journey lays, and reading how it goes.

#include "Common/Assets/AssetManager.h"
#include "Driver/Commands/Shell.h"
#include "Scenes/Main/GameController.h"
#include "Scenes/Main/Road/RoadObjectDataManager.h"
#include "Scenes/Main/RunPreparation.h"

namespace Driver {
namespace {

using namespace Zd;
using namespace Zd::Scenes::Main;

// What `lay` has laid for the next run.
RoadObjectTable laid;

// Adds to the shared table `laid`, so several `lay` commands before a run build up one road.
// StartRun hands the table to ReplaceCourses, which empties it.
void Lay(Journey& /*journey*/, Words& words) {
    // Z is given from the start of the road, but the table counts from its middle: Z 10 is stored
    // as -140, and Z 150 as 0.
    constexpr float courseCentre = 150;
    constexpr float spacing = 1.5F;
    const std::string name = words.Take();
    const auto type = RoadKind::Find(name);
    if (!type) throw JourneyError("No road object is named " + name + ".");

    const float x = LaneMotion::XOf(ParseEnum<LaneInfo>(words.Take()));
    const float z = words.TakeNumber() - courseCentre;
    // The optional parts are read in this order, so `height` has to be written before `times`.
    // Without them one object lies at height 0.
    const float y = words.TakeIf("height") ? words.TakeNumber() : 0;
    const int count = words.TakeIf("times") ? words.TakeInt() : 1;
    // The objects of a line are 1.5 apart: Z 10 with `times 3` gives -140, -138.5 and -137. A
    // count of 0 lays nothing.
    for (int i = 0; i < count; ++i) laid.Add(*type, x, y, z + spacing * static_cast<float>(i));
}

// The first normal course becomes what was laid, and the later ones keep only their scenery.
void ReplaceCourses() {
    for (RoadTable& table : RoadObjectDataManager::instance()->roadTable) {
        if (table.mode != RoadTable::RoadMode::Normal) continue;
        // The fixed road pieces stay in every normal table, so that there is still ground to run
        // on. Tables of other modes have been passed over and keep all their objects.
        std::erase_if(table.list,
                      [](const RoadObjectData& data) { return data.type != RoadObjectType::FixedRoad300m; });
        if (table.lv == 0) table.list.insert(table.list.end(), laid.list.begin(), laid.list.end());
        // Counted after the insertion, so that the number agrees with the list. A table that got
        // nothing from `laid` ends with 0, as its own treasures have just been erased.
        table.treasureItemPlacement =
            static_cast<int>(std::ranges::count(table.list, RoadObjectType::TreasureEvent, &RoadObjectData::type));
    }
    std::ranges::fill(MainServerData::instance()->treasureItemNormalCourseRateTable, 100);
    // Emptied so that the next run does not get the same objects again, since StartRun replaces
    // the courses only if something has been laid.
    laid = {};
}

// Puts the course into one of four slots, chosen by its ride and its mode. Several names can
// therefore force several kinds at once, while a second course of the same kind takes the place of
// the first.
void ForceCourse(const std::string& name) {
    const auto course = APIData::runCourseHolder.FirstWith(&RunCourseEntity::templateName, name);
    if (!course) throw JourneyError("No course is named " + name + ".");
    MainResultData& run = *MainResultData::instance();
    const bool fire = course->runModeId.Get() == RunCourseHolder::FireMode;
    if (course->runRideId.Get() == RunCourseHolder::Rocket) {
        (fire ? run.debugRocketFireCourseEntity : run.debugRocketCourseEntity) = course;
        // A rocket course stops here, so it changes neither the debugCourse flag nor the speed.
        return;
    }
    (fire ? run.debugFireCourseEntity : run.debugNormalEntity) = course;
    run.debugCourse = true;
    // The speed follows the level of the course, so the last one named that is not a rocket course
    // decides it.
    run.debugRunSpeed = course->GetLevelFromZero();
}

void PrepareRun(Journey& journey, Words& /*words*/) {
    // A run that is still going would write into the new records.
    if (const Ref<Object> last = World::FindScene("Main")) last->SetActive(false);
    // Waits for the whole preparation, so that the commands that change the prepared run find its
    // records filled.
    Finish(journey, RunPreparation::Prepare());
}

void StartRun(Journey& journey, Words& words) {
    while (!words.IsEmpty()) ForceCourse(words.Take());
    // Kept from before the load, because the old and the new scene have the same name. The wait
    // below needs `last` to have become null as well, or it could end on the run that is about to
    // go.
    const Ref<Object> last = World::FindScene("Main");
    journey.Do("open scene Main");
    // The courses have then been read, and are laid in the next frame.
    journey.Await([&] { return !last && World::FindScene("Main"); }, [] { return "The run has not been loaded."; });
    // With nothing laid the game's own courses are left alone.
    if (!laid.list.empty()) ReplaceCourses();
    // TopScene gives no value while a loading screen is up, so this also waits for the run to be
    // uncovered.
    journey.Do("expect scene Main");
}

Ref<PlayerController> Runner() {
    return World::FindComponent<PlayerController>();
}

// A runner must exist, as it is looked up once and then used without a test. Z is compared with
// the position that `runner depth` reads, without the shift by 150 that `lay` makes. If the runner
// is already past it, the condition holds at once.
void RunTo(Journey& journey, Words& words) {
    const float z = words.TakeNumber();
    const Ref<PlayerController> runner = Runner();
    journey.Await(
        [&] { return runner->Position().z >= z; },
        [&] { return Format("The runner is at {0}, in {1}.", runner->Position().z, runner->playerStatus()); });
}

void SetMission(Journey& journey, Words& words) {
    const int kind = words.TakeInt();
    const int progress = words.TakeInt();
    // Kind 0 gets an empty sprite, and no icon is loaded for it.
    const Sprite icon = kind == 0 ? Sprite() : Finish(journey, AssetManager::LoadMissionIcon(kind));
    // GOAL is taken inside the call. It is the only word read there, so the order in which C++
    // evaluates arguments cannot mix up the words.
    MainServerData::instance()->SetMissionInfo(static_cast<Common::Mission::MissionId>(kind), icon, progress,
                                               words.TakeInt());
}

std::optional<std::string> ReadRunner(Journey& /*journey*/, Words& words) {
    const std::string what = words.Take();
    const Ref<PlayerController> runner = Runner();
    // No runner gives no value, whatever was asked for; only with a runner does an unknown name
    // throw.
    if (!runner) return std::nullopt;
    if (what == "status") return ToString(runner->playerStatus());
    if (what == "lane") return ToString(runner->currentLane());
    if (what == "height") return ToString(runner->Position().y, "0.##");
    if (what == "depth") return ToString(runner->Position().z, "0.##");
    throw JourneyError("The runner has no " + what + ".");
}

std::optional<std::string> ReadCounter(Journey& /*journey*/, Words& words) {
    const MainResultData& run = *MainResultData::instance();
    int boosters = 0;
    // Adds up the tallies of all boosters, so two kinds taken once and three times count as 4.
    for (const auto& tally : run.boosters) boosters += tally.count;
    // The map is built anew at each reading, so its numbers are those of this moment. `taken` is a
    // sum of three others: 4 boosters, 1 magnet and 2 rockets give 7.
    const std::map<std::string, std::int64_t> counters = {
        {"score", run.score},
        {"distance", run.distance},
        {"treasures", run.treasureScore},
        {"coins", run.totalMunchel()},
        {"jumps", run.normalJump},
        {"doubleJumps", run.doubleJump},
        {"springs", run.springJump},
        {"rolls", run.rolling},
        {"moves", run.moveCount()},
        {"hurdles", run.jumpOver},
        {"gates", run.goThrough},
        {"sideHits", run.sideCollide},
        {"fireModes", run.fireMode},
        {"rockets", run.pastelleRocket},
        {"magnets", run.magnet},
        {"boosters", boosters},
        {"taken", boosters + run.magnet + run.pastelleRocket},
        {"souls", run.soulRecoverCount},
        {"crashes", run.objectCrashCount},
    };
    const std::string name = words.Take();
    // Tested first, so that a wrong name fails with a message of the journey's and not with the
    // map's exception.
    if (!counters.contains(name)) throw JourneyError("The run has no counter of " + name + ".");
    return ToString(counters.at(name));
}

const Command prepareRun("prepare run", "", "After `login`: fills the run's records and opens a play on the server.",
                         PrepareRun);

const Command runSkill("run skill", "ID VALUE | none", "Gives the prepared run a skill, or takes all away.",
                       [](Journey&, Words& words) {
                           // Clears the skills and leaves, so no ID or VALUE is read after `none`.
                           if (words.TakeIf("none")) return MainServerData::instance()->skillIdInfo.clear();
                           const auto id = static_cast<Skill::SkillId>(words.TakeInt());
                           MainServerData::instance()->SetSkillInfo(id, words.TakeNumber());
                       });

const Command runMission("run mission", "KIND PROGRESS GOAL", "Gives the prepared run a mission.", SetMission);

const Command runBooster("run booster", "ID", "Gives the prepared run a start booster.",
                         [](Journey&, Words& words) { MainResultData::instance()->startBooster = words.TakeInt(); });

const Command runGauge("run gauge", "COINS", "How many coins fill the fire gauge.", [](Journey&, Words& words) {
    MainServerData::instance()->munchelNumInFireMode = words.TakeNumber();
});

const Command lay("lay", "KIND left|center|right Z [height Y] [times N]",
                  "Lays a road object, or a line of them, on an otherwise empty road for the next run.", Lay);

const Command startRun("start run", "[COURSE...]", "Loads the prepared run; courses such as Course3_0002 are forced.",
                       StartRun);

const Command runTo("run to", "Z", "Waits until the runner has come that far.", RunTo);

const Value runner("runner", "status|lane|height|depth", "Of the run's runner.", ReadRunner);

const Value counted("counted", "score|coins|jumps|hurdles|crashes|...", "A counter of the run.", ReadCounter);

}  // namespace
}  // namespace Driver
