// The hub: it refreshes from the server, sets its parts going, shows the login events, and steps back while a feature
// scene lies over it.

#include "API/Endpoints/FriendEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Common/InitializerTask.h"
#include "Common/PurchaseManager.h"
#include "Common/ResponseEvent.h"
#include "Engine/Graphics/Camera.h"
#include "Model/HomeData.h"
#include "Scenes/Home/Banner/TopBanner.h"
#include "Scenes/Home/Header/HomeHeader.h"
#include "Scenes/Home/HomeCountdown.h"
#include "Scenes/Home/HomeMovieAd.h"
#include "Scenes/Home/LoginEvents.h"
#include "Scenes/Home/Stage/HomeStage.h"
#include "Scenes/SceneBase.h"
#include "Service/Manager/Attribution.h"

namespace Zd::Scenes::Home {

class HomeSceneController : public SceneBase {
    Bound<Camera> homeCamera{this, "renderCamera"};
    Bound<InitializerTask> initializer{this, "initializer"};
    Bound<HomeHeader> header{this, "header"};
    Bound<HomeStage> stage{this, "stage"};
    Bound<TopBanner> topBanner{this, "topBanner"};
    Bound<HomeMovieAd> homeMovieAd{this, "buttonBonusAd"};
    Bound<HomeCountdown> countdown{this, "countdown"};

    void OnAwake() override {
        // The tutorial may end while its script holds the time still.
        Time::SetScale(1);
        if (std::exchange(AppParmanentData::userRegistToTutorial, false)) {
            Manager::Attribution::TrackEvent(AttributionConfig::tutorialClear);
        }
        SetUp(Initialize());
    }

    // Also called just before the start, which gives the badges their first values.
    void OnApplicationPause(bool paused) override {
        if (!paused) countdown->ValidCountdownTimer();
    }

    Routine Initialize() {
        co_await initializer->OnInitializedAsync();
        ReactiveSetting();
        co_await RequestTop();

        const Row<UserEntity> user = APIData::userHolder.GetLoginUser();
        homeMovieAd->RefreshHomeMovieAd(user);
        header->RefreshUserInfo(user);
        stage->RefreshTopCosplay();
        stage->RefreshTopOtomo();
        countdown->RefreshNoticeModal();
        Silence();

        co_await WaitUntil([this] { return topBanner->isInitialized(); });
        SceneInitializeEnd();
        Manager::Audio::PlayBGM(BGMList::bgm002);
        StartRoutine(Greet());
    }

    static Routine RequestTop() {
        // Only a next mission that this answer brings is announced.
        ResponseEvent::NextMission.isNextMission = false;
        AppParmanentData::isRefreshForGameStart = false;
        const auto answer = co_await APITop{}.SendRequest();
        if (IsFriendEnabled()) Model::HomeData::instance().UpdateFriendNotice(answer.values->friendNotices);
    }

    static void Silence() {
        Manager::Audio::StopJingle();
        Manager::Audio::StopSE();
        Manager::Audio::StopVOICE();
        Manager::Audio::FadeOutBGM(0.5F);
    }

    // An unfinished purchase takes the place of the login events, which wait for the next visit.
    Routine Greet() {
        if (PurchaseManager::instance()->IsPendingProduct()) {
            PurchaseManager::instance()->PendingPurchaseExecute();
            co_return;
        }
        co_await LoginEventsOnloads();
        countdown->RefreshHomeButtons();
    }

    void ReactiveSetting() {
        Watch(Manager::onLoadSceneAdditiveEnd(), [this](Scene scene) {
            homeCamera->SetEnabled(false);
            if (scene != Scene::Mission) return;
            AppParmanentData::attentionMissionAlert = false;
            countdown->RefreshHomeButtons();
        });
        Watch(Manager::onUnloadSceneStart(), [this] { homeCamera->SetEnabled(true); });
        Watch(Manager::onUnloadSceneEnd(), [](Scene scene) {
            if (scene == Scene::Gacha) Manager::Audio::FadeInBGM(BGMList::bgm002, 1);
        });
    }
};

REGISTER_COMPONENT(HomeSceneController);

}  // namespace Zd::Scenes::Home
