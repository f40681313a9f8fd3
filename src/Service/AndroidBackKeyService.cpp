/*
 * Turns the back key into a stream of presses and decides what a press does. Poll spaces the
 * presses out and publishes them; the service's own watch then throttles them further and drops
 * those made while the game is busy. What remains goes first to an open dialog, then to a scene
 * that can be closed, and last to the question whether to quit. Outside watchers of the stream get
 * the presses before the throttle and the busy filter.
 */
#include "Service/AndroidBackKeyService.h"

#include <array>

#include "Engine/Input/Input.h"
#include "Service/Manager/Modals.h"
#include "Service/Manager/Scenes.h"
#include "Service/Modal/ModalService.h"
#include "Service/OperationBlockerService.h"
#include "Service/RequestConnectService.h"
#include "View/System/ModalApplicationQuit.h"

namespace Zd::Service {
namespace {

constexpr int framesBetweenPresses = 20;
constexpr double throttleSeconds = 0.3;

// On the home scene any listed feature can be closed; on the title and registration scenes only
// the news can.
bool IsClosedByBackKey(Scene scene, Scene additive) {
    using enum Scene;
    constexpr std::array features{Gacha,   Option, News,    Mission,  Ranking, Bargain,
                                  Cosplay, Otomo,  Present, Treasure, Friend};
    return scene == Home ? std::ranges::find(features, additive) != features.end() : additive == News;
}

// Tells whether the layer has a dialog up, and closes that if it allows it.
bool OfferTo(ModalLayer& layer) {
    if (!layer.isRunningModal) return false;
    // A dialog that forbids closing still uses up the press, so nothing behind it reacts.
    if (layer.isAllowBackKeyClose) Forget(layer.CloseAsync());
    return true;
}

}  // namespace

void AndroidBackKeyService::Awake() {
    EveryFrame([this] { Poll(); });
    Watch(onClickBackKey.ThrottleFirst(throttleSeconds), [this] {
        if (PassesBusyFilter()) BackKeyImple();
    });
}

void AndroidBackKeyService::Poll() {
    if (!Input::IsBackKeyDown() || Time::FrameCount() < ignoredUntilFrame_) return;
    // A press at frame 100 shuts out others until frame 120. Ignored presses do not extend the
    // wait.
    ignoredUntilFrame_ = Time::FrameCount() + framesBetweenPresses;
    onClickBackKey.OnNext();
}

// After a press that came while the game was busy, the next is swallowed too.
bool AndroidBackKeyService::PassesBusyFilter() {
    const bool busy =
        OperationBlockerService::isRunning() || RequestConnectService::isRunning() || SceneService::isRunning();
    // The exchange stands first so that it runs on every call. A busy press sets the flag, the
    // next idle one fails but clears it, and the one after that passes.
    return !std::exchange(isResetInterval_, busy) && !busy;
}

void AndroidBackKeyService::BackKeyImple() const {
    const Scene scene = Manager::currentScene();
    const Scene additive = Manager::currentSceneAdditive();
    if (scene != Scene::Title && scene != Scene::UserRegist && scene != Scene::Home) return;
    if (OfferTo(*ModalService::instance) || OfferTo(*ModalErrorService::instance)) return;

    if (IsClosedByBackKey(scene, additive)) {
        // A gacha direction over the home scene matches neither branch, so the key does nothing
        // there.
        Forget(Manager::UnloadScene());
    } else if (scene != Scene::Home || additive != Scene::GachaDirection) {
        AskToQuit();
    }
}

void AndroidBackKeyService::AskToQuit() const {
    Manager::Modal::Create(View::ModalApplicationQuitForm{[disable = onWebViewDisable] { disable.OnNext(false); }});
    onWebViewDisable.OnNext(true);
}

Stream<> Manager::DeviceBackKey::onClickBackKey() {
    return AndroidBackKeyService::StreamOf(&AndroidBackKeyService::onClickBackKey);
}

Stream<bool> Manager::CommonOther::onWebViewDisable() {
    return AndroidBackKeyService::StreamOf(&AndroidBackKeyService::onWebViewDisable);
}

}  // namespace Zd::Service
