/*
 * Ties the dialogs' camera to the layer's streams: on when a dialog starts to open, off when the
 * background has faded.
 */
#include "Service/Modal/ModalService.h"

#include "Engine/Graphics/Camera.h"

namespace Zd::Service {

void ModalService::Awake() {
    SetUp(Kind::Ordinary, "ModalService");
    modalCamera->SetEnabled(false);
    Watch(createRP, [this] { modalCamera->SetEnabled(true); });
    Watch(backgroundDisableComplete, [this] { modalCamera->SetEnabled(false); });
}

void ModalService::SceneChange(Scene scene) {
    if (instance) instance->modalCamera->SetEnabled(scene != Scene::Main);
}

}  // namespace Zd::Service
