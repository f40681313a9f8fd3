// The first scene, and the end of every restart: it brings the services up behind the logo and loads the title.

#include "Common/AppParmanentData.h"
#include "Common/Assets/AssetBundleLoader.h"
#include "Common/Util.h"
#include "Engine/Widgets/Button.h"
#include "Platform/Cloud/Cloud.h"
#include "Service/Ads/AdNetworkServices.h"
#include "Service/Manager.h"
#include "Service/ServiceInitializer.h"
#include "UI/Widgets/FadeRx.h"

namespace Zd::Scenes {

// Runs one routine from start to title: clear the cache if asked, start the online services,
// restart the app's own services, then play the logo and load the title. The skip button works
// from Awake on, so a tap can come before the logo is started. The fade's end reaches the routine
// through isFadeFinished_.
class SplashSceneController : public Component {
    static constexpr double pauseAfterLogo = 0.6;

    Bound<FadeoutRx> fadeout{this, "fadeout"};
    Bound<Engine::Button> fadeoutSkip{this, "fadeoutSkip"};
    bool isFadeFinished_ = false;

    void Awake() override {
        // Wired in Awake, because StartUp waits for the services before PlayLogo runs, and a tap
        // in that time should count.
        Watch(fadeoutSkip->onClick, [this] { fadeout->FadeSkip(); });
    }

    void Start() override { StartRoutine(StartUp()); }

    Routine StartUp() {
        ClearCacheIfAsked();
        Provided<Platform::Cloud>().StartOnlineServices(Util::IsDebugApp() ? "dev" : "production");
        co_await ServiceInitializer::Restart();
        AdNetworkAService::InitializeBanner(AdNetworkA::Config::adIdBanner);
        Manager::LoadingEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_001);
        co_await PlayLogo();
        co_await Delay(pauseAfterLogo);
        co_await Manager::LoadScene(Scene::Title);
    }

    static void ClearCacheIfAsked() {
        if (!AppParmanentData::cacheClear) return;
        // Lowered as the request is taken, so that a later pass through this scene does not clear
        // the cache again.
        AppParmanentData::cacheClear = false;
        AssetBundleRegistry::UnloadAll();
        AssetBundleRegistry::ClearDownloadCache();
    }

    // A logo that was skipped while the services started has already ended.
    Routine PlayLogo() {
        fadeout->FadeStart();
        // The flag turns the fade's event into something that WaitUntil can poll. The title is not
        // loaded until it is set.
        Watch(fadeout->OnFinished, [this] {
            isFadeFinished_ = true;
            fadeout->SetActive(false);
            fadeoutSkip->SetActive(false);
        });
        co_await WaitUntil([this] { return isFadeFinished_; });
    }
};

REGISTER_COMPONENT(SplashSceneController);

}  // namespace Zd::Scenes
