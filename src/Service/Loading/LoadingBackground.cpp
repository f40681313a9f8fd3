// Puts the loading screen's moving background back to its beginning once a load is over. It keeps its place between
// the two loads that lead into a run, so that they look like one.

#include "Service/Manager.h"
#include "UI/Widgets/LoadingBackgroundManager.h"
#include "UI/Widgets/MoveTransformController.h"

namespace Zd::Service {

class LoadingBackground : public Component {
    Bound<MoveTransformController> controller{this, "controller"};
    Bound<LoadingBackgroundManager> loadingBackgroundManager{this, "loadingBackgroundManager"};
    bool isRefresh_ = false;

    void Start() override {
        Watch(Manager::onLoadSceneEnd(), [this](Scene scene) {
            if (scene != Scene::MainPrepare && scene != Scene::TutorialPrepare) isRefresh_ = true;
        });
        Watch(Manager::onLoadingEnd(), [this] {
            if (!std::exchange(isRefresh_, false)) return;
            controller->ResetPosition();
            loadingBackgroundManager->ResetStatus();
        });
    }
};

REGISTER_COMPONENT(LoadingBackground);

}  // namespace Zd::Service
