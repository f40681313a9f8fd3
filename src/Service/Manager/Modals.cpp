/*
 * Routes dialogs to one of two layers, one for ordinary forms and one for errors. Opening and
 * closing are started and not waited for. The calls that offer no choice of layer, and the
 * streams, concern the ordinary one.
 */
#include "Service/Manager/Modals.h"

#include "Service/Modal/ModalService.h"
#include "Service/Scene/SceneService.h"

namespace Zd::Service::Manager::Modal {
namespace {

Ref<ModalLayer> LayerFor(bool isErrorModal) {
    // The two services are different types, so both sides are converted to the layer's Ref to give
    // the choice one type.
    return isErrorModal ? Ref<ModalLayer>(ModalErrorService::instance) : Ref<ModalLayer>(ModalService::instance);
}

}  // namespace

bool IsCreate() {
    return ModalService::isAlive() && !SceneService::isRunning();
}

void Create(SharedForm form) {
    const Ref<ModalLayer> layer = LayerFor(Required(form).isErrorModal);
    // The error flag is read before the form is moved away. The layer is empty while its service
    // is stopped.
    if (layer && (form->isErrorModal || IsCreate())) Forget(layer->CreateAsync(std::move(form)));
}

void Close(bool isErrorModal) {
    if (const Ref<ModalLayer> layer = LayerFor(isErrorModal)) Forget(layer->CloseAsync());
}

void CloseAll() {
    if (ModalService::isAlive()) ModalService::instance->CloseAll();
}

void Evacuation() {
    if (ModalService::isAlive()) Forget(ModalService::instance->Evacuation());
}

void Open() {
    if (ModalService::isAlive()) Forget(ModalService::instance->Open());
}

Stream<std::string> onCreate() {
    return ModalService::StreamOf(&ModalLayer::createRP);
}

Stream<std::string> onOpen() {
    return ModalService::StreamOf(&ModalLayer::openRP);
}

Stream<std::string> onClose() {
    return ModalService::StreamOf(&ModalLayer::closeRP);
}

Stream<> onCloseAll() {
    return ModalService::StreamOf(&ModalLayer::closeAllRP);
}

}  // namespace Zd::Service::Manager::Modal
