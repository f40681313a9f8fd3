// Makes, fills and resets the player's friend relations on the server.

#include "API/Endpoints/DevelopEndpoints.h"
#include "Debug/Dialogs/DebugDialog.h"
#include "Service/Manager/Scenes.h"
#include "Service/Modal/ShowModal.h"

namespace Zd::Debug {
namespace {

// One button and the four flags that it sends. A flag that is not named in the table stays false,
// and is sent as false.
struct Update {
    const char* button;
    bool follow = false, follower = false, presentSend = false, presentReceived = false;
};

constexpr Update updates[] = {
    {.button = "buttonFriendUpdateAll", .follow = true, .follower = true},
    {.button = "buttonFriendUpdateFollow", .follow = true},
    {.button = "buttonFriendUpdateFollower", .follower = true},
    {.button = "buttonFriendUpdatePresent", .presentSend = true},
    {.button = "buttonFriendUpdatePresentReceived", .presentReceived = true},
};

// Merely stepping aside would bring up the hub, which waits beneath this dialog, over the scene.
Task<> VisitFriends() {
    Manager::Modal::CloseAll();
    // The load is awaited before the wait below starts. Otherwise the scene might not be found
    // yet, and the dialog could come back at once.
    co_await Manager::LoadSceneAdditive(Scene::Friend);
    // Lasts until the Friend scene is gone and no scene change is running, and only then is the
    // dialog shown again.
    co_await WaitWhile([] { return World::FindScene(NameOf(Scene::Friend)) || SceneService::isRunning(); });
    ShowModal<ModalDebugFriendForm>();
}

}  // namespace

class ModalDebugFriend : public DebugDialog<ModalDebugFriendForm> {
    void OnAwake() override {
        // VisitFriends is a free function that holds nothing of this dialog, because its first
        // step closes the dialog while the rest has yet to run.
        OnClick("buttonFriend", [] { Forget(VisitFriends()); });
        WireRelation<APIDevelopFriendFollowMake>("FriendFollow");
        WireRelation<APIDevelopFriendFollowerMake>("FriendFollower");
        SendOn<APIDevelopFriendDailyTaskReset>("buttonFriendDailyTaskReset");
        for (const Update& update : updates) WireUpdate(update);
        // This button and the next use the same endpoint; only the follower flag tells the two
        // resets apart.
        SendOn<APIDevelopFriendReset>("buttonFriendReset", [](auto& api) { api.follower = false; });
        SendOn<APIDevelopFriendReset>("buttonFriendResetAll", [](auto& api) { api.follower = true; });
    }

    // The row name yields both widgets: "FriendFollow" stands for "buttonFriendFollow" and
    // "inputFieldFriendFollow". The id is read at the click, and an empty field sends nothing.
    template <class Endpoint>
    void WireRelation(const std::string& row) {
        OnClick("button" + row, [this, row] {
            const std::string userId = Typed("inputField" + row);
            if (userId.empty()) return;
            Endpoint api;
            api.friendUserId = ParseInt(userId);
            Forget(api.Send());
        });
    }

    void WireUpdate(const Update& update) {
        // The handler keeps its own copy of the flags and writes all four into the request.
        SendOn<APIDevelopFriendUpdate>(update.button, [update](auto& api) {
            api.follow = update.follow;
            api.follower = update.follower;
            api.presentSend = update.presentSend;
            api.presentReceived = update.presentReceived;
        });
    }
};

REGISTER_MODAL(ModalDebugFriend);

}  // namespace Zd::Debug
