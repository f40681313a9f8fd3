// The hub of the debug dialogs: who is playing, where and when, and the reset of this device.

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Common/Assets/AssetBundleLoader.h"
#include "Common/DateTimeExtension.h"
#include "Common/URL.h"
#include "Debug/DebugEnvSetting.h"
#include "Debug/Dialogs/DebugDialog.h"
#include "Runtime/Clock.h"
#include "Runtime/Timers.h"
#include "Service/Modal/ShowModal.h"

namespace Zd::Debug {
namespace {

// A button of the hub and the function that opens its dialog.
struct Entry {
    const char* button;
    void (*open)();
    // If true, the button can only be pressed when there is a session token.
    bool needsLogin = false;
};

// The entries without a third value can be opened before login. That includes the choice of
// environment, which is thus within reach when a login is not possible.
constexpr Entry entries[] = {
    {"buttonDebugAddItem", ShowModal<ModalDebugAddItemForm>, true},
    {"buttonDebugPresent", ShowModal<ModalDebugPresentForm>, true},
    {"buttonDebugDataReset", ShowModal<ModalDebugDataResetForm>, true},
    {"buttonDebugAudio", ShowModal<ModalDebugAudioForm>, true},
    {"buttonDebugAppDataUpdate", ShowModal<ModalDebugAppDataUpdateForm>, true},
    {"buttonDebugRunData", ShowModal<ModalDebugRunDataForm>, true},
    {"buttonDebugFriend", ShowModal<ModalDebugFriendForm>, true},
    {"buttonDebugAd", ShowModal<ModalDebugAdForm>},
    {"buttonDebugEnv", ShowModal<ModalDebugEnvForm>},
    {"buttonDebugErrors", ShowModal<ModalDebugErrorsForm>},
    {"buttonDebugBuildInfo", ShowModal<ModalDebugBuildInfoForm>},
    {"buttonWebViewAll", ShowModal<ModalDebugWebViewForm>},
};

}  // namespace

class ModalDebugTop : public DebugDialog<ModalDebugTopForm> {
    void OnAwake() override {
        ShowIdentity();
        ShowEnvironment();
        // Keeps the two labels in view until ShowClocks first writes the times.
        Show("textDateTime", "サーバ時刻:\n端末時刻　:");
        Watch(Interval(1), [this] { ShowClocks(); });

        OnClick("buttonUserRest", ResetUser);
        // Tested once, when the dialog awakes; a login after that does not enable the buttons of a
        // hub that is already open.
        const bool isLoggedIn = !AppParmanentData::sessionToken.empty();
        for (const Entry& entry : entries) {
            OnClick(entry.button, entry.open)->bInteractable = isLoggedIn || !entry.needsLogin;
        }
    }

    void ShowIdentity() const {
        const auto& users = APIData::userHolder.all.entities;
        // Before the user table is filled, the player id comes from the data kept on the device.
        // The user id has no such fallback, and a text for "before login" takes its place.
        const std::int64_t playerId = users.empty() ? AppParmanentData::playerId.Get() : users.front()->playerid.Get();
        Show("textUserId", users.empty() ? "ログイン前" : ToString(users.front()->id.Get()));
        Show("textPlayerId", Format("{0:#### #### #### ####}", playerId));
    }

    void ShowEnvironment() const {
        const int env = AppParmanentData::debugEnv;
        // Stored values of 0 and below count as the default; only from 1 on is the number turned
        // into the name of an environment.
        Show("textEnv", env < 1 ? "初期値" : Format("{0} ", NameOf(static_cast<DebugEnvSetting::DebugEnv>(env))));
        Show("textURL", URL::url());
    }

    void ShowClocks() const {
        using DateTimeExtension::FormatPtHistory;
        // Both times pass through the same formatter, so that a gap between server and device can
        // be read off directly.
        Show("textDateTime", Format("サーバ時刻: {0}\n端末時刻　: {1}", FormatPtHistory(Util::DateTimeNow()),
                                    FormatPtHistory(Clock::Now())));
    }

    // Restart comes last, so that the saved data and the downloaded bundles are already cleared
    // when the game begins again. The method uses nothing of the dialog and can be passed as a
    // plain function.
    static void ResetUser() {
        AppParmanentData::DeleteAll();
        AssetBundleRegistry::ClearDownloadCache();
        Restart();
    }
};

REGISTER_MODAL(ModalDebugTop);

}  // namespace Zd::Debug
