// Tries each advertising network by itself, with no report to the server.

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Debug/Dialogs/DebugDialog.h"
#include "Service/Ads/AdNetworkServices.h"
#include "Service/Manager/Ads.h"
#include "Service/Manager/Notifications.h"

namespace Zd::Debug {

// Prepares a reward movie for each network as it opens, then offers buttons to check and play it.
// The readiness of a single network is only asked for, at the opening and on a click, whereas the
// two reload rows follow a stream.
class ModalDebugAd : public DebugDialog<ModalDebugAdForm> {
    void OnAwake() override {
        AdMovieRewardNetworkA();
        AdMovieRewardNetworkB();
        WireSwitches();
        WireReloads();
        OnClick("buttonSetting", Manager::LocalNotification::ShowSystemSetting);
        OnClick("buttonAdTracking", [this] {
            Manager::Ad::TrackingAuthorisation([this](const std::string& answer) { Show("textAdTracking", answer); });
        });
    }

    // Before a login the age is unknown, so the children's unit is taken.
    void AdMovieRewardNetworkA() {
        using namespace AdNetworkA::Config;
        const auto& users = APIData::userHolder.all.entities;
        const std::string unit = (users.empty() || users.front()->IsAgeLmitForAd() ? adIdRewardAgeLimit : adIdReward);
        Show("textAdIdNetworkA", unit);
        AdNetworkAService::InitiaizeMovieReward(unit);
        // Comes after the initialisation, because WireMovie asks at once whether the network can
        // play.
        WireMovie(AdDistributer::NetworkA, Named<Text>("textADNW"));
    }

    void AdMovieRewardNetworkB() {
        using namespace AdNetworkB::Config;
        Show("textAdIdNetworkB", Format("AppID: {0}\n UnitID: {1}", appId.Get(), adUnitIdReward.Get()));
        AdNetworkBService::InitiaizeMovieReward(adUnitIdReward);
        WireMovie(AdDistributer::NetworkB, Named<Text>("textMessageNetworkB"));
    }

    void WireMovie(AdDistributer network, Ref<Text> message) {
        // The name of the enum member completes the button names: NetworkA gives
        // buttonAdMovieRewardNetworkA to play and buttonAdMovieRewardNetworkAInit to check.
        const std::string name = "buttonAdMovieReward" + NameOf(network);
        const auto play = Named<ButtonOnClick>(name);
        // Captures what it needs by value, since it runs here once and again on each click of the
        // "Init" button.
        const auto check = [network, message, play] {
            const bool isReady = Manager::MovieReward::IsPlayAdType(network);
            message->SetText(isReady ? "再生準備： <color=blue>完了</color>" : "再生準備： <color=red>未完了</color>");
            play->bInteractable = isReady;
        };
        Watch(play->onClick, [network, message, play] {
            // Blocks a second start of the same movie. The result does not enable the button
            // again; that takes a click on "Init" that finds the network ready.
            play->bInteractable = false;
            Play(network, message);
        });
        OnClick(name + "Init", check);
        check();
    }

    // Static, so the result depends on the message alone and not on the dialog, which may close
    // while the movie plays.
    static void Play(AdDistributer network, Ref<Text> message) {
        const auto showResult = [message](bool isSuccess) {
            // The text may have gone with its dialog by the time the result arrives.
            if (!message) return;
            message->SetText(isSuccess ? "再生結果： <color=blue>成功</color>" : "再生結果： <color=red>失敗</color>");
        };
        // Cleared before playing starts, so that a result reported at once is not wiped.
        message->SetText("");
        Manager::MovieReward::PlayAdType(showResult, network);
    }

    void WireSwitches() {
        using namespace AppParmanentData;
        // The switches write straight into the variables of AppParmanentData, which outlive the
        // dialog as Switch requires.
        Switch("buttonAdForceFailedON", "buttonAdForceFailedOFF", debugAdForceFaild);
        Switch("buttonAdInterstatialForceFailedON", "buttonAdInterstatialForceFailedOFF",
               debugAdInterstatialForceFaild);
        Switch("buttonTopAdPlayON", "buttonTopAdPlayOFF", debugTopAdPlayView);
    }

    void WireReloads() {
        using namespace Manager;
        WireReload("AdRefreshMovie", MovieReward::Load, MovieReward::IsPlay(), MovieReward::onIsPlay());
        WireReload("AdRefreshInterstatial", MovieInterstitial::Load, MovieInterstitial::IsPlay(),
                   MovieInterstitial::onIsPlay());
    }

    void WireReload(const std::string& row, Action load, bool isReadyNow, const Stream<bool>& readiness) {
        // Serves both the state at the opening and each later change, so the two cannot differ in
        // wording.
        const auto show = [this, row](bool isReady) { Show("text" + row, isReady ? "OK" : "NG"); };
        OnClick("button" + row, std::move(load));
        // Shows the state read at wiring, so the row has a text before the stream reports
        // anything.
        show(isReadyNow);
        Watch(readiness, show);
    }
};

REGISTER_MODAL(ModalDebugAd);

}  // namespace Zd::Debug
