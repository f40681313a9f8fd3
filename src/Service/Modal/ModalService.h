#pragma once

// The two layers of dialogs. Scene switches close or evacuate the ordinary one; errors stay, above everything but the
// request indicator. Screens go through Manager::Modal.

#include "Service/Modal/ModalLayer.h"
#include "Service/Scene/Scene.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

class ModalService : public ServiceBase<ModalService, ModalLayer> {
public:
    static constexpr auto objectName = "ModalService__";

    // A loading screen has ended in that scene. The run starts with the dialogs' camera off.
    static void SceneChange(Scene scene);

private:
    void Awake() override;
};

class ModalErrorService : public ServiceBase<ModalErrorService, ModalLayer> {
public:
    static constexpr auto objectName = "ModalErrorService__";

private:
    void Awake() override { SetUp(Kind::Error, "ModalErrorService"); }
};

}  // namespace Zd::Service
