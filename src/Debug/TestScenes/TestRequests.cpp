/*
 * Turns the registered endpoints into names of test scenes, and such a name back into a request.
 * Both directions go through SceneOf, so a name from the list finds its endpoint again. Login and
 * ranking requests have some fields changed before they are handed out.
 */
#include "Debug/TestScenes/TestRequests.h"

#include "API/Endpoints/APIUserLogin.h"
#include "API/Endpoints/FriendEndpoints.h"
#include "API/Request/EndpointRegistry.h"
#include "Debug/TestScenes/TestApiCommon.h"
#include "Runtime/Strings.h"

namespace Zd::Debug {
namespace {

std::string SceneOf(std::string_view endpoint) {
    std::string scene = "TestApi";
    for (const std::string& word : Split(endpoint, "_")) scene += ToUpper(word.substr(0, 1)) + word.substr(1);
    return scene;
}

// Disposes the token and every field listed after it, so the result depends on the order of
// Fields(). The fields before the token keep their values.
void ForgetDevice(const APIUserLogin& login) {
    const auto own = std::ranges::find(login.Fields(), &login.token);
    std::for_each(own, login.Fields().end(), [](FieldBase* field) { field->Dispose(); });
}

void AskAsTestAccount(APIRanking& ranking) {
    ranking.runRankingId = 1;
    ranking.playerid = TestApiCommon::playerid();
    ranking.token = TestApiCommon::token();
    ranking.sessionToken = TestApiCommon::rankingSessionToken();
}

}  // namespace

std::vector<std::string> ApiTestSceneNames() {
    std::vector<std::string> scenes;
    for (const auto& [endpoint, make] : RegisteredEndpoints()) scenes.push_back(SceneOf(endpoint));
    return scenes;
}

std::unique_ptr<APIBase> MakeTestRequest(std::string_view scene) {
    for (const auto& [endpoint, make] : RegisteredEndpoints()) {
        // Compares in the scene form, so no name has to be parsed back. A request is made only for
        // the endpoint that matches.
        if (SceneOf(endpoint) != scene) continue;
        std::unique_ptr<APIBase> request = make();
        if (const auto* login = dynamic_cast<APIUserLogin*>(request.get())) ForgetDevice(*login);
        if (auto* ranking = dynamic_cast<APIRanking*>(request.get())) AskAsTestAccount(*ranking);
        return request;
    }
    return nullptr;
}

}  // namespace Zd::Debug
