/*
 * Takes a saved identity to a session and stores what the server hands out on the way. Initialize
 * prepares the tables, versions, notification defaults, assets and store, and LogIn adds the
 * session, changed options and crash reports. The steps pass their results on through
 * AppParmanentData, so their order matters: FetchMasters must store abVersion before
 * LoadAssetCatalogue reads it. SaveIdentity writes the pair that IsNewUser checks at the next
 * start.
 */
#include "Scenes/Title/Login.h"

#include "API/Endpoints/APIUserLogin.h"
#include "API/Endpoints/AccountEndpoints.h"
#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Common/Assets/AssetBundleLoader.h"
#include "Common/AsyncTaskExtension.h"
#include "Common/PurchaseManager.h"
#include "Common/ResponseEvent.h"
#include "Common/URL.h"
#include "Common/Util.h"
#include "Service/Manager.h"
#include "Service/Manager/Notifications.h"
#include "Service/RequestConnectService.h"
#include "View/Title/ModalRunSaveContinue.h"

namespace Zd::Scenes::Login {
namespace {

// Both kinds of notification begin switched on, once.
void WelcomeUser() {
    // Once the flag is spent, a later choice by the player is left alone.
    if (AppParmanentData::firstBoot) {
        AppParmanentData::firstBoot = false;
        AppParmanentData::remoteNotification = true;
    }
    if (!AppParmanentData::localNotificationInitialize) {
        AppParmanentData::localNotification = true;
        AppParmanentData::localNotificationInitialize = true;
    }
}

// A store that does not answer only delays the game.
Task<> Purchase() {
    const auto store = PurchaseManager::instance();
    Manager::Request::ConnectStart();
    // Waits up to 10 seconds where IsEnableIAB holds and half a second elsewhere. It ends early
    // when the store is ready or there is no store object.
    co_await WaitUntilTimer(Util::IsEnableIAB() ? 10 : 0.5, [store] { return !store || store->IsInitialize(); });
    Manager::Request::ConnectEnd();
}

Task<> SaveOptions() {
    APIUserOptionSave api;
    api.pushRemoteAllUser = AppParmanentData::remoteNotification.Get();
    api.bgm = AppParmanentData::bgm.Get();
    api.se = AppParmanentData::se.Get();
    api.voice = AppParmanentData::voice.Get();
    co_await api.SendRequest();
    // Cleared after the answer, so a failed save is tried again at the next login.
    AppParmanentData::optionUpdate = false;
}

}  // namespace

bool IsNewUser() {
    // Either half missing counts as new: an id of 25 with an empty token still leads to
    // registration.
    return AppParmanentData::playerId <= 0 || AppParmanentData::token.Get().empty();
}

Task<> FetchMasters() {
    const auto response = co_await APIInit{}.SendRequest();
    AppParmanentData::abVersion = response.values->abVersion;
    AppParmanentData::masterVersion = response.values->masterVersion;
}

Task<> LoadAssetCatalogue() {
    // This is no coroutine: the delivery manager is set up during the call itself, and the caller
    // awaits only the loader's task.
    AssetDeliveryManager::Initialize(URL::assetbundleURL(), std::to_string(AppParmanentData::abVersion));
    return AssetBundleLoader::Initialize();
}

Task<> StartSession() {
    APIUserLogin api;
    api.token = AppParmanentData::token.Get();
    const auto response = co_await api.SendRequest();
    AppParmanentData::sessionToken = response.values->sessionToken;
}

Task<> Initialize() {
    APIData::Refresh();
    co_await FetchMasters();
    WelcomeUser();
    co_await LoadAssetCatalogue();
    co_await Purchase();
}

Task<> LogIn() {
    co_await Initialize();
    co_await StartSession();
    // Comes after StartSession, so that the session token is already stored when the options are
    // sent.
    if (AppParmanentData::optionUpdate) co_await SaveOptions();
    StartCrashReports();
}

void StartCrashReports() {
    Manager::CrashReport::CollectionEnabled(true);
    Manager::CrashReport::SetUserId(std::to_string(AppParmanentData::playerId.Get()));
}

void SaveIdentity(const std::string& token, std::optional<std::int64_t> expectedPlayerId) {
    const auto& users = APIData::userHolder.all.entities;
    const std::int64_t playerId = users.empty() ? 0 : users.front()->playerid.Get();
    // Without an expected id, value_or compares the player's id with itself and that test passes.
    // With 7 expected and a row for 5, it throws before anything is saved.
    if (token.empty() || playerId <= 0 || playerId != expectedPlayerId.value_or(playerId)) {
        throw InvalidOperationError("The answer lacks the player or the token.");
    }
    SaveTogether([&] {
        AppParmanentData::token = token;
        AppParmanentData::playerId = playerId;
    });
    // A result that still waits belongs to the account before.
    ResponseEvent::RunSave.isRunSave = false;
}

void EnterGame() {
    if (ResponseEvent::RunSave.isRunSave) return Manager::Modal::Create(View::ModalRunSaveContinueForm{});
    Forget(Manager::LoadScene(Scene::Home));
}

}  // namespace Zd::Scenes::Login
