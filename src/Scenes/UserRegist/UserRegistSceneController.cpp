// Registration: a new player gives a nickname and a birth date, is logged in and starts the tutorial.

#include "API/Endpoints/AccountEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Common/Util.h"
#include "Config/Constants.h"
#include "Debug/DebugEnvSetting.h"
#include "Engine/Widgets/InputField.h"
#include "Scenes/SceneBase.h"
#include "Scenes/Title/Login.h"
#include "Scenes/UserRegist/BirthDayPicker.h"
#include "Service/Manager/Attribution.h"
#include "Service/Manager/Notifications.h"
#include "Service/Modal/ShowModal.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/Account/BirthDayDialogs.h"

namespace Zd::Scenes {

// Every edit runs CheckEntries, which decides whether the entries can be sent. Confirming opens a
// dialog, and its answer starts Register. A refused name leads back to the form, while success
// goes on through the login to the tutorial.
class UserRegistSceneController : public SceneBase {
    Bound<InputField> inputName{this, "inputName"};
    Bound<Text> textAlert{this, "textAlert"};
    Bound<BirthDayPicker> birthDay{this, "birthDay"};
    Bound<Text> textAlertBD{this, "textAlertBD"};
    Bound<ButtonOnClick> buttonAttention{this, "buttonAttention"};
    Bound<ButtonOnClick> buttonConfirm{this, "buttonConfirm"};
    DateTime nowDateTime_;
    bool isSending_ = false;

    void OnAwake() override {
        SetUp(Initialize());
        // Read once, and before the watches below, because CheckEntries compares the birth date
        // with it.
        nowDateTime_ = Util::DateTimeNow();
        inputName->SetText(Config::Constants::defaultNickname);
        inputName->SetFilter(Util::ValidateInput);
        Watch(inputName->text, [this] { CheckEntries(); });
        Watch(birthDay->date, [this] { CheckEntries(); });
        Watch(buttonAttention->onClick, ShowModal<View::ModalBirthDayAttentionForm>);
        Watch(buttonConfirm->onClick, [this] { AskToConfirm(); });
    }

    static Routine Initialize() {
        co_await NextFrame();
        SceneInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_151);
    }

    // This form of the name is shown in the dialog and sent, while CheckEntries tests the text as
    // it was typed.
    std::string Name() const { return Util::InputStringValidate(inputName->text.Get()); }

    void CheckEntries() const {
        const bool isFuture = birthDay->date.Get() > nowDateTime_;
        textAlertBD->SetText(isFuture ? "※未来の日付が設定されています" : "");
        // All three must hold: nothing is being sent, the date is not in the future, and the name
        // passes the check.
        buttonConfirm->bInteractable = !isSending_ && !isFuture && Util::IsInputStringValidate(inputName->text.Get());
        buttonAttention->bInteractable = !isSending_;
    }

    void SetSending(bool sending) {
        isSending_ = sending;
        CheckEntries();
    }

    void AskToConfirm() {
        // Name and date are copied, so what is sent is exactly what the player confirmed. The
        // scene may be gone by the time the dialog is answered, hence the test of self.
        const auto onConfirmed = [self = Ref(this), name = Name(), birthday = birthDay->date.Get()] {
            if (self) Manager::RebootIfFails(self->Register(name, birthday));
        };
        Manager::Modal::Create(View::ModalUserRegistConfirmForm{Name(), birthDay->date.Get(), onConfirmed});
    }

    Task<> Register(std::string name, DateTime birthday) {
        // Keeps both buttons off during the request, so that it is not sent twice. Only a refusal
        // turns them on again; after a success the scene is left.
        SetSending(true);
        APIUserRegister api;
        api.name = name;
        // Packed as year, month and day in one number: 5 April 1990 becomes 19900405.
        api.birthday = birthday.Year() * 10000 + birthday.Month() * 100 + birthday.Day();
        const auto response = co_await api.SendRequest();
        // A name returned here means that it was refused. Nothing has been saved yet, so the
        // player can simply try another.
        if (!response.values->ngName->empty()) co_return ShowRefusal();

        // Saved before the login, so that the account is not lost if that fails.
        Login::SaveIdentity(response.values->token);
        // The tutorial starts only after this has finished. A failure ends Register and is left to
        // RebootIfFails.
        co_await Login::StartSession();
        Debug::DebugEnvSetting::SaveEvnSetting();
        StartTutorial();
    }

    void ShowRefusal() {
        textAlert->SetText("※そのなまえは使えません");
        // Goes through CheckEntries, so the confirm button returns only if the entries still pass.
        SetSending(false);
    }

    static void StartTutorial() {
        AppParmanentData::userRegistToTutorial = true;
        // The flag is set before the change of scene begins. The load is not awaited, so the calls
        // below run without waiting for it.
        Forget(Manager::LoadScene(Scene::TutorialPrepare));
        Manager::Attribution::TrackEvent(AttributionConfig::tutorialStart);
        Manager::RemoteNotification::TopicSubscribe();
        Login::StartCrashReports();
    }
};

REGISTER_COMPONENT(UserRegistSceneController);

}  // namespace Zd::Scenes
