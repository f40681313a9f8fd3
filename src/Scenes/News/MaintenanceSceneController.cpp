// A notice with nothing to do. When the server is under maintenance the player gets ModalForceReload instead.

#include "Scenes/SceneBase.h"

namespace Zd::Scenes {

class MaintenanceSceneController : public SceneBase {
    static constexpr double openingSeconds = 3;

    void OnAwake() override { SetUp(Initialize()); }

    static Routine Initialize() {
        co_await Delay(openingSeconds);
        SceneInitializeEnd();
    }
};

REGISTER_COMPONENT(MaintenanceSceneController);

}  // namespace Zd::Scenes
