/*
 * Starts the services one after another in a single coroutine and subscribes handlers that tie
 * them together. Scene and dialog events close and reopen the operation blocker, and loads bring
 * up their covers. The ads, the social service and the menus come up only after the device's cloud
 * services prove usable. ShutDown ends that coroutine before it takes anything down, and Restart
 * runs ShutDown and StartUp in turn, then waits for the new instance to set started_.
 */
#include "Service/ServiceInitializer.h"

#include "API/Table/Table.h"
#include "Audio/AudioCommon.h"
#include "Common/AppParmanentData.h"
#include "Common/PurchaseManager.h"
#include "Corvane/Audio/AudioService.h"
#include "Corvane/Cloud/CloudCoreService.h"
#include "Corvane/LocalNotificationService.h"
#include "Model/HomeData.h"
#include "Platform/Notifications.h"
#include "Presenter/LoadingIconPresenter.h"
#include "Service/Ads/AdNetworkServices.h"
#include "Service/Ads/BannerAdService.h"
#include "Service/Ads/MovieServices.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/ButtonService.h"
#include "Service/ClientMonitoringService.h"
#include "Service/Loading/LoadingAdditiveService.h"
#include "Service/Loading/LoadingService.h"
#include "Service/Manager.h"
#include "Service/Manager/Notifications.h"
#include "Service/Modal/ModalService.h"
#include "Service/OperationBlockerService.h"
#include "Service/RequestConnectService.h"
#include "Service/Social/SocialService.h"
#include "Service/Touch/TapEffectManager.h"
#include "Service/Touch/TouchManager.h"
#include "View/Menu/GlobalMenus.h"
#include "View/System/ErrorDialogs.h"

namespace Zd::Service {
namespace {

using Corvane::Service::AudioService;
using Corvane::Service::CloudCoreService;
using Corvane::Service::LocalNotificationService;

void Block() {
    OperationBlockerService::OperationBlock(true);
}

void Unblock() {
    OperationBlockerService::OperationBlock(false);
}

// Returns with the blocker still closed; onLoadingAdditiveEnd opens it again. GachaDirection is
// blocked like the others but gets no cover.
Task<> CoverForAdditive(Scene scene) {
    Block();
    if (scene != Scene::GachaDirection) co_await LoadingAdditiveService::instance->AdditiveStart(scene);
}

// The order of the Scene enum counts here: a scene at or before Title is blocked and loses its
// dialogs, but gets no loading screen.
void CoverForSingle(Scene scene) {
    Block();
    Manager::Modal::CloseAll();
    if (scene > Scene::Title) LoadingService::instance->LoadingStart(scene);
}

// A failed single load may have been the only way on from a scene that has already handed over.
void RecoverFromFailedSwitch(LoadSceneMode mode) {
    // Both modes take the covers away before they part. An additive load ran Modal::Evacuation
    // when it began, so its failure calls Modal::Open, as the end of an unload does.
    LoadingAdditiveService::instance->Hide();
    Manager::LoadingEnd();
    mode == LoadSceneMode::Single ? Manager::ShowReboot() : Manager::Modal::Open();
}

// If the device's services cannot be used, the start goes no further.
Routine EnableCloudCore() {
    CloudCoreService::Initialize();
    CloudCoreService::InitializeServices();
    // Never() does not end, so StartInOrder stays at its co_await and started_ stays false.
    // Restart then waits on as well, until ShutDown stops the routine.
    if (!co_await CloudCoreService::CheckAndFixDependencies()) co_await Never();
    // Not awaited, so the start does not depend on the token's arrival.
    Forget(CloudCoreService::GetTokenAsync());
    Provided<Platform::Notifications>().RequestPermission();
}

// Network A is tried before network B.
void EnableAd() {
    // Both networks must be up before the Setup calls, which dereference their instances. The same
    // holds for each movie service and its own Setup.
    AdNetworkAService::StartUp();
    AdNetworkBService::StartUp();
    MovieRewardService::StartUp();
    MovieRewardService::instance->Setup(AdNetworkAService::instance->movieReward);
    MovieRewardService::instance->Setup(AdNetworkBService::instance->movieReward);
    MovieInterstitialService::StartUp();
    MovieInterstitialService::instance->Setup(AdNetworkAService::instance->interstitial);
    MovieInterstitialService::instance->Setup(AdNetworkBService::instance->interstitial);
    BannerAdService::StartUp();
    BannerAdService::SetupBannerAd(AdNetworkAService::instance->banner);
}

}  // namespace

void ServiceInitializer::Awake() {
    starting_ = StartRoutine(StartInOrder());
}

// The blocker comes first because handlers wired in the later steps use it. Dialogs and loading
// screens precede the scenes, whose handlers call on them.
Routine ServiceInitializer::StartInOrder() {
    OperationBlockerService::StartUp();
    StartAudio();
    StartDialogs();
    StartIndicators();
    StartScenes();
    ButtonService::StartUp();
    TapEffectManager::instance()->Init();
    TouchManager::instance()->Init();
    co_await EnableCloudCore();

    LocalNotificationService::StartUp();
    Manager::LocalNotification::CreateChannel();
    EnableAd();
    SocialService::StartUp();

    AndroidBackKeyService::StartUp();
    ClientMonitoringService::StartUp();
    View::GlobalMenus::StartUp();
    // Set last, so that isRunning() cannot be true while a service is still to come.
    started_ = true;
}

void ServiceInitializer::StartAudio() {
    AudioService::StartUp();
    // Volumes are stored as whole tenths, and the cast drops the rest: a default of 0.5 would give
    // 5, and so would 0.55. After the first boot the stored values are used unchanged.
    if (AppParmanentData::firstBoot) {
        AppParmanentData::bgm = static_cast<int>(Config::Audio::defaultVolumeBGM * 10);
        AppParmanentData::se = static_cast<int>(Config::Audio::defaultVolumeSE * 10);
        AppParmanentData::voice = static_cast<int>(Config::Audio::defaultVolumeVoice * 10);
    }
    Manager::Audio::VolumeBGM(AppParmanentData::bgm);
    Manager::Audio::VolumeSE(AppParmanentData::se);
    Manager::Audio::VolumeVOICE(AppParmanentData::voice);
}

void ServiceInitializer::StartDialogs() {
    ModalErrorService::StartUp();
    ModalService::StartUp();
    apiDialogs_ = std::make_unique<Provision<APIDialogs>>(View::MakeAPIDialogs());
    // Input is blocked from the creation of a dialog until it is open. If the dialog is aborted
    // during a scene switch, the block stays, since the switch needs it too and lifts it at its
    // own end.
    Watch(ModalService::instance->createRP, Block);
    Watch(ModalService::instance->openRP, Unblock);
    Watch(ModalService::instance->abortRP, [] {
        if (!SceneService::isRunning()) Unblock();
    });
}

void ServiceInitializer::StartIndicators() {
    RequestConnectService::StartUp();
    Watch(Presenter::LoadingIconPresenter::instance().isRequestingRP(),
          [](bool requesting) { requesting ? Manager::Request::ConnectStart() : Manager::Request::ConnectEnd(); });
    LoadingService::StartUp();
    LoadingAdditiveService::StartUp();
}

void ServiceInitializer::StartScenes() {
    SceneService::StartUp();
    // A hook that returns a task, not a subscription, so that the load can wait for the cover.
    SceneService::instance->PreLoadSceneAdditive = CoverForAdditive;
    Watch(SceneService::instance->switchFailed, RecoverFromFailedSwitch);
    Watch(Manager::onLoadSceneStart(), CoverForSingle);
    Watch(Manager::onLoadSceneAdditiveStart(), Manager::Modal::Evacuation);
    Watch(Manager::onUnloadSceneEnd(), Manager::Modal::Open);
    Watch(Manager::onLoadingEnd(), [] {
        Unblock();
        ModalService::SceneChange(Manager::currentScene());
    });
    Watch(Manager::onLoadingAdditiveEnd(), Unblock);
}

void ServiceInitializer::ShutDown() {
    // Makes a second call harmless. The base's ShutDown runs at the very end because it clears
    // `instance`, which the steps before it use.
    if (!instance) return;
    // Otherwise a start still waiting for the cloud services could go on and create services after
    // this teardown.
    instance->starting_.Stop();
    instance->apiDialogs_.reset();
    View::GlobalMenus::ShutDown();
    AudioCommon::CacheReset();
    // Shutting down a service that is not alive does nothing, so the list also fits a start that
    // got only halfway.
    for (void (*shutDown)() : {
             OperationBlockerService::ShutDown,
             AudioService::ShutDown,
             ModalErrorService::ShutDown,
             ModalService::ShutDown,
             RequestConnectService::ShutDown,
             LoadingService::ShutDown,
             LoadingAdditiveService::ShutDown,
             SceneService::ShutDown,
             ButtonService::ShutDown,
             LocalNotificationService::ShutDown,
             AdNetworkAService::ShutDown,
             AdNetworkBService::ShutDown,
             MovieRewardService::ShutDown,
             MovieInterstitialService::ShutDown,
             BannerAdService::ShutDown,
             SocialService::ShutDown,
             AndroidBackKeyService::ShutDown,
             ClientMonitoringService::ShutDown,
         }) {
        shutDown();
    }
    PurchaseManager::Destroy();
    Model::HomeData::instance().Dispose();
    ServiceBase::ShutDown();
}

Routine ServiceInitializer::Restart() {
    APIData::Refresh();
    ShutDown();
    Scheduler::StopTasks();
    // The time scale belongs to no service, so a slowed or paused game would carry it into the new
    // start.
    Time::SetScale(1);
    // The old services go at the end of this frame.
    co_await NextFrame();
    // Works only after ShutDown, as StartUp returns at once while `instance` is set.
    StartUp();
    co_await WaitUntil(isRunning);
}

}  // namespace Zd::Service
