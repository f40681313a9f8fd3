// Short cuts past registration and the title.

#include "API/Endpoints/APIUserLogin.h"
#include "API/Endpoints/AccountEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Common/Assets/AssetBundleLoader.h"
#include "Common/URL.h"
#include "Driver/Commands/Shell.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Runtime;
using namespace Zd::Common;

Task<> LogIn() {
    const auto init = co_await Zd::API::APIInit{}.SendRequest();
    AppParmanentData::abVersion = init.values->abVersion;
    AppParmanentData::masterVersion = init.values->masterVersion;
    AssetDeliveryManager::Initialize(URL::assetbundleURL(), std::to_string(AppParmanentData::abVersion));
    co_await AssetBundleLoader::Initialize();

    Zd::API::APIUserLogin login;
    login.token = AppParmanentData::token.Get();
    const auto answer = co_await login.SendRequest();
    AppParmanentData::sessionToken = answer.values->sessionToken;
}

void NewPlayer(Journey& journey, Words& words) {
    const std::vector<std::string> identity = Split(journey.Ask("command", "player " + words.TakeVerbatim()), " ");
    journey.PowerOn();
    AppParmanentData::playerId = ParseLong(identity.at(0));
    AppParmanentData::token = identity.at(1);
    journey.state.variables["playerId"] = identity.at(0);
}

const Command newPlayer("new player", "[fresh] [name=NAME] [age=AGE]",
                        "Registers on the server and saves the identity on the device; sets ${playerId}.", NewPlayer);

const Command login("login", "",
                    "Starts the services and logs the saved player in, with no scene. Again: reloads all tables.",
                    [](Journey& journey, Words&) {
                        StartServices(journey);
                        Finish(journey, LogIn());
                    });

}  // namespace
}  // namespace Driver
