// The test scenes of `pirorun-debug --scene`, and what the debug dialogs steer.

#include "Debug/TestScenes/TestScenes.h"

#include "Common/AppParmanentData.h"
#include "Debug/TestScenes/TestRequests.h"
#include "Driver/Commands/Shell.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Runtime/Files.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/ModalService.h"

namespace Driver {
namespace {

using namespace Zd;

// The launch gets an empty start-up, so the test scene is opened in place of the game's usual
// beginning. The three steps let it build its objects before anything looks for them.
void Open(Journey& journey, const std::string& name) {
    journey.LaunchWith([] {});
    Debug::OpenTestScene(name);
    journey.Step(3);
}

// A refusal is an answer too; a failed transport is not.
bool IsAnswered() {
    // While the text still says that the request is being sent, only the ModalForceReload dialog
    // counts as an answer. Once the text has changed, it must be the one for a finished request.
    // With any other text this stays false, and the wait in RunApiScenes fails in the end.
    const std::string state = World::Get("textState")->GetComponent<Text>()->GetText();
    if (state != "おくっています") return state == "おわりました";
    return ModalErrorService::instance->OpenDialog() == "ModalForceReload";
}

void RunApiScenes(Journey& journey, Words& words) {
    const std::vector<std::string> names = Debug::ApiTestSceneNames();
    // COUNT is the number of all scenes, with the skipped ones among them. A scene that is added
    // or removed therefore fails the journey until its number is brought up to date.
    if (words.TakeInt() != std::ssize(names)) throw JourneyError(Format("There are {0}.", names.size()));
    words.TakeIf("but");
    // Spaces are put round the list and round each name, so that only whole names match: skipping
    // "RunSave" does not skip "Run".
    const std::string skipped = " " + words.TakeVerbatim() + " ";
    for (const std::string& name : names) {
        if (skipped.find(" " + name + " ") != std::string::npos) continue;
        Open(journey, name);
        // Each scene must have its answer before the next is opened, and the message names the one
        // that had none.
        journey.Await(IsAnswered, [&] { return name + " has had no answer."; });
    }
}

void WriteTestAccount(Journey& journey, Words& words) {
    // The device must be on before the saved id and token are read.
    journey.PowerOn();
    // The outer braces are added outside Format, which uses braces for its own places. Id 12 and
    // token abc give {"test_player_id": 12, "test_token": "abc"}.
    SaveFile(std::filesystem::path(journey.state.folder) / "devices" / words.Take() / "test-account.json",
             "{" +
                 Format(R"("test_player_id": {0}, "test_token": "{1}")", AppParmanentData::playerId.Get(),
                        AppParmanentData::token.Get()) +
                 "}");
}

const Command testAccount("test account for", "DATA", "Makes the saved player the test account of that data folder.",
                          WriteTestAccount);

// If no such file can be read there is no value, which tells a missing log from an empty one.
const Value crashLog("crash log", "", "What the crash reporter has written into the data folder.",
                     [](Journey& journey, Words&) { return TryReadFile(journey.DataFolder() / "crashes.log"); });

const Command testScene("test scene", "NAME", "Opens it as --scene does.",
                        [](Journey& journey, Words& words) { Open(journey, words.Take()); });

const Command apiScenes("endpoint scenes", "COUNT but NAME...", "Runs the endpoints' test scenes, one by one.",
                        RunApiScenes);

const Condition effect("sound effect", "NAME", "It is looping.", [](Journey&, Words& words) {
    return Manager::Audio::IsPlaySE(ParseEnum<SEList>(words.Take()));
});

// Puts the settings into one line of text, so a journey can check them all with one comparison.
// That makes the order and the wording here part of what journeys rely on.
std::optional<std::string> ReadRunSetUp(Journey&, Words&) {
    const auto result = Model::MainResultData::instance();
    const auto run = Model::MainServerData::instance();
    // An empty slot means that no course is forced, and reads as "any".
    const auto name = [](const Row<RunCourseEntity>& course) { return course ? course->templateName.Get() : "any"; };
    // With nothing forced the line runs "speed 0, any, any, any, any, booster 0, ...", the four
    // names being normal, fire, rocket and rocket with fire.
    return Format("speed {0}, {1}, {2}, {3}, {4}, booster {5}, fire {6} {7}, first skill {8}", result->speedLevel,
                  name(result->debugNormalEntity), name(result->debugFireCourseEntity),
                  name(result->debugRocketCourseEntity), name(result->debugRocketFireCourseEntity),
                  result->startBooster, run->munchelNumInFireMode, run->fireModeTimer,
                  run->GetSkillValue(Skill::SkillId::ID_001));
}

const Value setUp("overrides", "", "What the run has taken of the things that the debug dialogs can force.",
                  ReadRunSetUp);

}  // namespace
}  // namespace Driver
