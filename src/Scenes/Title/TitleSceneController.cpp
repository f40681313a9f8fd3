// The title. A tap takes a new player through the terms to registration, and a known one through the login to Home.

#include "API/Endpoints/AccountEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Common/ResponseEvent.h"
#include "Common/Support.h"
#include "Common/Util.h"
#include "Runtime/Timers.h"
#include "Scenes/SceneBase.h"
#include "Scenes/Title/Login.h"
#include "Scenes/Title/TitleBanner.h"
#include "Service/Manager/Notifications.h"
#include "Service/Modal/ShowModal.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/Account/LegalDialogs.h"
#include "View/Title/ModalRunSaveContinue.h"
#include "View/Title/ModalTitleMenu.h"

namespace Zd::Scenes {

using namespace View;

class TitleSceneController : public SceneBase {
    static constexpr int openingFrames = 30;

    Bound<ButtonOnClick> button{this, "button"};
    Bound<ButtonOnClick> buttonTitleMenu{this, "buttonTitleMenu"};
    Bound<ButtonOnClick> buttonDebug{this, "buttonDebug"};
    Bound<Text> textPlayerId{this, "textPlayerId"};
    Bound<Text> textAppVersion{this, "textAppVersion"};
    Bound<TitleBanner> banner{this, "banner"};

    void OnAwake() override {
        // Initialize touches the controls only after its first wait, so the locks and hidden texts
        // set below are in place by then.
        SetUp(Initialize());
        // The tap comes outside the routine that SetUp watches over, so its failures need handling
        // of their own.
        Watch(button->onClick, [this] { Manager::RebootIfFails(AppStart()); });
        Watch(buttonTitleMenu->onClick, ShowModal<ModalTitleMenuForm>);
        Watch(Manager::Modal::onClose(), [this](const std::string& dialog) { OnDialogClosed(dialog); });
        button->bInteractable = false;
        buttonTitleMenu->bInteractable = false;
        buttonDebug->SetActive(!Util::IsReleaseApp());
        Watch(buttonDebug->onClick, [] { ShowModalNamed("ModalDebugTop"); });
        textPlayerId->SetActive(false);
        textAppVersion->SetActive(false);
    }

    Routine Initialize() {
        Manager::Audio::PlayBGM(BGMList::bgm001);
        // Drops the notifications still pending now that the game is open. LoadHome sends them out
        // again.
        Manager::LocalNotification::CancelAll();
        co_await DelayFrames(openingFrames);
        Manager::Audio::PlayVOICE(VoiceList::pibbo_006);
        textPlayerId->SetText(Support::PlayerIdLine(AppParmanentData::playerId));
        textPlayerId->SetActive(AppParmanentData::playerId > 0);
        textAppVersion->SetText(Support::AppVersionLine());
        textAppVersion->SetActive(true);
        // Taps are accepted only after this, when the banner is ready or its two seconds have
        // passed.
        co_await banner->BannerAd();
        button->bInteractable = true;
        buttonTitleMenu->bInteractable = true;
        SceneInitializeEnd();
    }

    Task<> AppStart() {
        // Keeps a second tap from starting the flow twice. AskForConsent and OnDialogClosed give
        // the button back.
        button->bInteractable = false;
        co_await APIServerDatetime{}.SendRequest();
        Manager::Audio::PlaySE(SEList::se068);
        Manager::Audio::PlayVOICE(VoiceList::pibbo_010);
        if (Login::IsNewUser()) co_return AskForConsent(&TitleSceneController::LegalConfirmCallback);

        co_await Login::LogIn();
        // The title may have gone during the login, and the steps below use its members.
        if (!IsAlive()) co_return;
        // Reads and clears the flag in one step, so the update dialog is not raised again by the
        // same login.
        if (!std::exchange(ResponseEvent::Terms.isTerms, false)) co_return LoadHome();
        Manager::Modal::Create(ModalLegalUpdateForm{Callback(&TitleSceneController::LegalUpdateCallback)});
    }

    using Step = void (TitleSceneController::*)();

    // A dialog may outlive the title, so the step runs only if the reference still holds. Taking
    // the step as a member pointer lets the three consent steps share this guard.
    Action Callback(Step step) {
        return [self = Ref(this), step] {
            if (self) (*self.*step)();
        };
    }

    // The player may back out of the terms, so the title soon takes taps again.
    void AskForConsent(Step onAgreed) {
        if (!IsAlive()) return;
        Manager::Modal::Create(ModalLegalForm{Callback(onAgreed)});
        Watch(Timer(1), [this] { button->bInteractable = true; });
    }

    void LegalConfirmCallback() {
        // The timer in AskForConsent may have unlocked the button while the player was reading.
        button->bInteractable = false;
        banner->TurnOff();
        // Hands over Initialize and not LogIn, since a new player has no token to start a session
        // with.
        Forget(Manager::LoadScene(Scene::UserRegist, Login::Initialize));
    }

    // A known player passes two dialogs: the notice of the update, then the terms. Agreeing there
    // leads through AgreeToTerms to Home.
    void LegalUpdateCallback() { AskForConsent(&TitleSceneController::OnUpdateAgreed); }
    void OnUpdateAgreed() { Manager::RebootIfFails(AgreeToTerms()); }

    Task<> AgreeToTerms() {
        button->bInteractable = false;
        // Home waits until the server has taken the consent. A failure goes to RebootIfFails and
        // does not reach LoadHome.
        co_await APITermsAgree{}.SendRequest();
        if (IsAlive()) LoadHome();
    }

    void LoadHome() {
        // Hidden and not just locked. If EnterGame opens the dialog about an unfinished run,
        // closing it brings the button back through OnDialogClosed.
        button->SetActive(false);
        Manager::LocalNotification::SendAll();
        // Final for this title: if the flow starts anew after a closed dialog, the banner stays
        // off.
        banner->TurnOff();
        Login::EnterGame();
    }

    // The back key can close these two, and then a tap has to start the flow anew.
    void OnDialogClosed(const std::string& dialog) const {
        // Other dialogs, such as the title menu, must not change the lock on the button.
        if (dialog != ModalLegalUpdateForm::layout && dialog != ModalRunSaveContinueForm::layout) return;
        button->SetActive(true);
        button->bInteractable = true;
    }
};

REGISTER_COMPONENT(TitleSceneController);

}  // namespace Zd::Scenes
