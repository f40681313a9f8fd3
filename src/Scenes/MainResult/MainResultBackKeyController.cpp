/*
 * Turns presses of the device's back key into the action that fits the screen on view. The scene's
 * controller subscribes it through StartUp and sets `available` once the scene is open, while the
 * screens set the status as they change. ShutDown ends the subscription.
 */
#include "Scenes/MainResult/MainResultBackKeyController.h"

#include "Common/SoundLib.h"
#include "Scenes/MainResult/MainResultSceneController.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/Modal/ModalService.h"

namespace Zd::Scenes::MainResult {

void MainResultBackKeyController::StartUp(const Ref<MainResultSceneController>& controller) {
    // Presses that closely follow one that got through are dropped, so a quick double press
    // doesn't skip a screen.
    presses_ = Manager::DeviceBackKey::onClickBackKey().ThrottleFirst(0.3).SubscribeWhile(
        available, [this, controller] { OnBackKey(*controller); });
}

void MainResultBackKeyController::OnBackKey(MainResultSceneController& controller) const {
    // An error dialog comes first: the scene behind it must not move on.
    if (ModalErrorService::instance->isRunningModal) return;
    switch (status_) {
        case MainBackKeyStatus::Prepare: return;
        case MainBackKeyStatus::MovieExist: return controller.VideoCancelButtonAction();
        // This case and MovieFailure only close the dialog. The status is put back by whoever
        // listens for the close: the callback of the detail dialog, or the controller's watch on
        // onClose.
        case MainBackKeyStatus::Detail: SoundLib::ResultScoreDetailsCloseButtonSound(); return Manager::Modal::Close();
        case MainBackKeyStatus::MovieFailure: return Manager::Modal::Close();
        default: return controller.NextButtonAction();
    }
}

}  // namespace Zd::Scenes::MainResult
