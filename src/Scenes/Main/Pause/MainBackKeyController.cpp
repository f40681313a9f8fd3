/*
 * Offers a press of the back key to an open dialog first, then to an open error dialog, and last
 * to the phase held in status, which other components set.
 */
#include "Scenes/Main/Pause/MainBackKeyController.h"

#include "Scenes/Main/GameController.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/Modal/ModalService.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(MainBackKeyController);

namespace {

// Tells whether a dialog of that layer is open, which then has the key to itself.
bool GiveKeyTo(const Ref<ModalLayer>& layer) {
    if (!layer || !layer->isRunningModal) return false;
    // A dialog that may not be closed by the key still uses up the press.
    if (layer->isAllowBackKeyClose) Forget(layer->CloseAsync());
    return true;
}

}  // namespace

void MainBackKeyController::Start() {
    Watch(Manager::DeviceBackKey::onClickBackKey(), [this] { OnBackKey(); });
}

void MainBackKeyController::OnBackKey() const {
    using enum MainBackKeyStatus;
    // In the revival's shop the ordinary dialogs are passed over, so the press reaches
    // restartController unless an error dialog is open.
    if (status != ResurrectionShop && GiveKeyTo(ModalService::instance)) return;
    if (GiveKeyTo(ModalErrorService::instance)) return;

    if (status == InGame) return game_->pauseController->PauseButtonAction();
    if (status == Pause) return game_->pauseController->ContinueFromPause();
    if (status != Prepare) game_->restartController->OnBackKey(status);
}

}  // namespace Zd::Scenes::Main
