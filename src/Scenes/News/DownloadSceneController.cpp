// The backdrop of the download's progress dialog.

#include "Scenes/SceneBase.h"
#include "View/Download/DownloadDialogs.h"

namespace Zd::Scenes {

class DownloadSceneController : public SceneBase {
    static constexpr int openingFrames = 30;

    void OnAwake() override { SetUp(Initialize()); }

    // Keeps the order of wait, ready and dialog. Creating the dialog before SceneInitializeEnd
    // would open it over a scene that still counts as loading.
    static Routine Initialize() {
        co_await DelayFrames(openingFrames);
        SceneInitializeEnd();
        Manager::Modal::Create(View::ModalDownloadExecutionForm{});
    }
};

REGISTER_COMPONENT(DownloadSceneController);

}  // namespace Zd::Scenes
