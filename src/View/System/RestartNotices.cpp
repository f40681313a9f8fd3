// The error dialogs for what the server forces. Each has one button, and the back key acts as it.

#include "Common/AppParmanentData.h"
#include "Common/Assets/AssetBundleLoader.h"
#include "Common/URL.h"
#include "Platform/SystemShell.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"
#include "View/System/ErrorDialogs.h"

namespace Zd::View {

// The shared frame of the notices that end in a restart; a subclass only fills in OnInit. The base
// depends on Form, so its members have to be reached through this.
template <class Form>
class RestartNotice : public Modal<Form> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        // With the default handling off, the watch below makes the back key close the dialog as
        // the button does, and both lead to the restart.
        this->isAllowBackKeyClose = false;
        this->CloseOn(buttonOK);
        this->Watch(Manager::DeviceBackKey::onClickBackKey(), [this] { this->Close(); });
    }

    // Restarts without a condition, unlike ModalApiError, which may retry instead.
    Task<> PostClosedAsyncTask() override { return Manager::Restart(); }
};

class ModalForceReload : public RestartNotice<ModalForceReloadForm> {
    Bound<Text> text{this, "text"};

    void OnInit() override {
        text->SetText(form->message);
        Manager::Audio::PlaySE(SEList::se009);
    }
};

// It forgets the account as it opens, so that quitting instead of answering changes nothing.
class ModalDeviceChangeCompleteAfterOldDeviceAccess
    : public RestartNotice<ModalDeviceChangeCompleteAfterOldDeviceAccessForm> {
    // Both the stored data and the downloads are gone before the button can be pressed, so the
    // restart begins without them.
    void OnInit() override {
        AppParmanentData::DeleteAll();
        AssetBundleRegistry::ClearDownloadCache();
    }
};

// Not a RestartNotice, since it must not restart: the button and the back key both run
// LeaveForStore, and the dialog is never closed by its own code.
class ModalApplicationVersionUp : public Modal<ModalApplicationVersionUpForm> {
    static constexpr auto storeName = "GooglePlay";

    Bound<Text> textStoreName{this, "textStoreName"};
    Bound<ButtonOnClick> buttonToStore{this, "buttonToStore"};

    void OnAwake() override {
        isAllowBackKeyClose = false;
        textStoreName->SetText(storeName);
        Watch(buttonToStore->onClick, LeaveForStore);
        Watch(Manager::DeviceBackKey::onClickBackKey(), LeaveForStore);
    }

    void OnInit() override { Manager::Audio::PlaySE(SEList::se009); }

    static void LeaveForStore() {
        // The store page is requested before quitting, because afterwards there would be no game
        // left to ask for it.
        Provided<Platform::SystemShell>().OpenUrl(URL::appStore());
        World::Quit();
    }
};

REGISTER_MODAL(ModalForceReload);
REGISTER_MODAL(ModalDeviceChangeCompleteAfterOldDeviceAccess);
REGISTER_MODAL(ModalApplicationVersionUp);

}  // namespace Zd::View
