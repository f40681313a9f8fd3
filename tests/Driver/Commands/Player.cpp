// Short cuts past registration and the title.

#include "Common/AppParmanentData.h"
#include "Driver/Commands/Shell.h"
#include "Runtime/Strings.h"
#include "Scenes/Title/Login.h"

namespace Driver {
namespace {

using namespace Runtime;
using namespace Zd::Common;

void NewPlayer(Journey& journey, Words& words) {
    // The words go on to the server's `player` command as they were written. Its answer is split
    // at spaces: "12 abc" gives the id 12 and the token abc.
    const std::vector<std::string> identity = Split(journey.Ask("command", "player " + words.TakeVerbatim()), " ");
    journey.PowerOn();
    // `at` throws if the answer lacks a part, so the first two are required.
    AppParmanentData::playerId = ParseLong(identity.at(0));
    AppParmanentData::token = identity.at(1);
    journey.state.variables["playerId"] = identity.at(0);
}

const Command newPlayer("new player", "[fresh] [name=NAME] [age=AGE]",
                        "Registers on the server and saves the identity on the device; sets ${playerId}.", NewPlayer);

const Command login("login", "",
                    "Starts the services and logs the saved player in, with no scene. Again: reloads all tables.",
                    [](Journey& journey, Words&) {
                        // The services must be running before the login task begins, and Finish
                        // then steps the game until that task has ended.
                        StartServices(journey);
                        Finish(journey, Zd::Scenes::Login::LogIn());
                    });

}  // namespace
}  // namespace Driver
