// The option scene, over Home: the volumes, and a menu of the account's dialogs and the game's pages.

#include "API/Player/AccountTable.h"
#include "Common/Support.h"
#include "Runtime/Random.h"
#include "Scenes/SceneBase.h"
#include "Service/Modal/ShowModal.h"
#include "Service/RequestConnectService.h"
#include "View/DeviceChange/DeviceChangeDialogs.h"
#include "View/Option/OptionDialogs.h"
#include "View/Shop/ShopForms.h"
#include "View/System/ModalCacheClear.h"
#include "View/Web/WebPageDialogs.h"

namespace Zd::Scenes {

using namespace View;

// A menu of handlers with almost no state. The dialog buttons need nothing from the scene, so
// their handlers are plain functions, and only the texts and the opening routine are set up here.
class OptionSceneController : public SceneBase {
    static constexpr int openingFrames = 30;
    static constexpr double farewellSeconds = 2;

    Bound<Text> textPlyerId{this, "textPlyerId"};
    Bound<Text> textAppVersion{this, "textAppVersion"};
    Bound<Object> menu{this, "menu"};

    void OnAwake() override {
        OnClick("buttonProfile", ShowModal<ModalProfileForm>);
        OnClick("buttonNotification", ShowModal<ModalNotificationForm>);
        OnClick("buttonPlaying", [] { Forget(Manager::UnloadAndLoadScene(Scene::TutorialPrepare)); });
        OnClick("buttonHelp", ShowModal<ModalHelpForm>);
        OnClick("buttonDeviceChange", ShowModal<ModalDeviceChangeForm>);
        OnClick("buttonPaymentInfo", ShowModal<ModalPaymentInfoForm>);
        OnClick("buttonUseHistory", ShowModal<ModalUseHistoryForm>);
        OnClick("buttonCredit", ShowModal<ModalCreditForm>);
        OnClick("buttonQA", Support::OpenQuestionForm);
        OnClick("buttonCacheClear", ShowModal<ModalCacheClearForm>);
        OnClick("buttonLoadToTitle", [] { Forget(LoadToTitle()); });

        // Reads the player's row straight away, so the scene must open only after a login has
        // filled the user table.
        textPlyerId->SetText(Support::PlayerIdLine(APIData::userHolder.GetLoginUser()->playerid));
        textAppVersion->SetText(Support::AppVersionLine());
        SetUp(Initialize());
    }

    // Finds the button by its name under the menu object, so each string in OnAwake has to match a
    // child in the layout. Renaming a child means changing both.
    void OnClick(std::string_view button, Action action) {
        Watch(menu->Child(button)->GetComponent<ButtonOnClick>()->onClick, std::move(action));
    }

    // Uses no member, so it can be static. The thirty frames pass while the loading state still
    // holds, and the greeting comes only once that has been lifted.
    static Routine Initialize() {
        co_await DelayFrames(openingFrames);
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_133);
    }

    // The indicator keeps taps away until the restart removes it.
    static Task<> LoadToTitle() {
        // The task is static and touches no member, so it doesn't depend on the controller during
        // its waits.
        Manager::Request::ConnectStart();
        // A draw of 1 picks the first line, and any other draw picks the second.
        Manager::Audio::PlayVOICE(Random::Scenery().Range(0, 2) == 1 ? VoiceList::pibbo_153 : VoiceList::pibbo_154);
        Manager::Audio::PlaySE(SEList::se010);
        // Leaves two seconds for the voice and the sound before the restart.
        co_await Delay(farewellSeconds);
        co_await Manager::Restart();
    }
};

REGISTER_COMPONENT(OptionSceneController);

}  // namespace Zd::Scenes
