// The tutorial's script. Each navigation box on the course stops the run and shows its sentences; then the run goes on,
// a flick is asked for, or the tutorial ends. The skip button and the back key end it at any time.

#include "Common/SoundLib.h"
#include "Scenes/Tutorial/FlickPrompt.h"
#include "Scenes/Tutorial/NavigationBoard.h"
#include "Scenes/Tutorial/PlayerController.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/Manager.h"
#include "Service/Modal/ModalService.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Tutorial {

class TutorialController : public Component {
    void Start() override {
        Watch(playerController->onNavigationBox, [this](const Ref<Object>& box) { NavigationCollier(box); });
        Watch(skipButton->onClick, [this] { FinishTutorial(); });
        StartRoutine(SetUpAfterStart());
    }

    Routine SetUpAfterStart() {
        co_await NextFrame();
        Watch(Manager::DeviceBackKey::onClickBackKey().ThrottleFirst(0.3), [this] { OnBackKey(); });
    }

    void OnBackKey() {
        if (ModalService::instance->isRunningModal) {
            if (ModalService::instance->isAllowBackKeyClose) Manager::Modal::Close();
        } else if (!ModalErrorService::instance->isRunningModal) {
            FinishTutorial();
        }
    }

    void NavigationCollier(const Ref<Object>& box) {
        box->GetComponent<BoxCollider>()->SetEnabled(false);
        StartRoutine(PlayStep(box->GetComponent<TutorialInfo>()));
    }

    Routine PlayStep(Ref<TutorialInfo> step) {
        const bool explainsGauge = step->infoType == TutorialInfo::InfoType::FireGause;
        if (explainsGauge) SetFiregauseSiblingIndex(true);
        playerController->PausePlayer();
        black->SetActive(true);
        co_await nabiBoardObject->NavigationBoardRoutine(step->sentence);

        const MoveFingerType fingerType = step->moveType;
        if (fingerType != MoveFingerType::Non && fingerType != MoveFingerType::Finish) {
            co_await flickPrompt->Ask(fingerType, playerController);
        }
        black->SetActive(false);
        if (fingerType == MoveFingerType::Finish) co_return FinishTutorial();
        playerController->PausePlayerCancel();
        if (explainsGauge && fingerType == MoveFingerType::Non) SetFiregauseSiblingIndex(false);
    }

    // Raises the gauge over the darkening and the board, which are its next two siblings, or lowers it again.
    void SetFiregauseSiblingIndex(bool notice) const {
        fireGuage->SetSiblingIndex(fireGuage->SiblingIndex() + (notice ? 2 : -2));
    }

    // Game time may be stopped; Home starts it again.
    void FinishTutorial() {
        if (std::exchange(finished_, true)) return;
        SoundLib::TutorialSkipButtonSound();
        SoundLib::StopTutorialGameBgm();
        Forget(Manager::LoadScene(Scene::Home));
    }

    Bound<PlayerController> playerController{this, "PlayerController"};
    Bound<NavigationBoard> nabiBoardObject{this, "nabiBoardObject"};
    Bound<FlickPrompt> flickPrompt{this, "flickPrompt"};
    Bound<ButtonOnClick> skipButton{this, "skipButton"};
    Bound<Object> black{this, "black"};
    Bound<Object> fireGuage{this, "fireModeGaugeObject"};
    bool finished_ = false;
};

REGISTER_COMPONENT(TutorialInfo);
REGISTER_COMPONENT(TutorialController);

}  // namespace Zd::Scenes::Tutorial
