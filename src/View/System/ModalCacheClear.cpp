/*
 * Marks the cache for clearing and goes back to the splash scene. Nothing is deleted here, so the
 * flag must be set before the load begins, for the start-up to find it.
 */
#include "View/System/ModalCacheClear.h"

#include "Common/AppParmanentData.h"
#include "Service/Manager/Scenes.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {

class ModalCacheClear : public Modal<ModalCacheClearForm> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        Watch(buttonOK->onClick, [] {
            AppParmanentData::cacheClear = true;
            Forget(Manager::LoadScene(Scene::Splash));
        });
    }
};

REGISTER_MODAL(ModalCacheClear);

}  // namespace Zd::View
