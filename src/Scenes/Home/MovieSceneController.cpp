// The scene Movie has nothing to set up.

#include "Scenes/SceneBase.h"

namespace Zd::Scenes::Home {

class MovieSceneController : public SceneBase {
    void OnAwake() override { SceneInitializeEnd(); }
};

REGISTER_COMPONENT(MovieSceneController);

}  // namespace Zd::Scenes::Home
