// The transfer's menu and password, on the device that the account leaves.

#include "API/Endpoints/AccountEndpoints.h"
#include "API/Master/ConfigFilter.h"
#include "API/Player/AccountTable.h"
#include "Common/DateTimeExtension.h"
#include "Service/Modal/Modal.h"
#include "Service/Modal/ShowModal.h"
#include "View/DeviceChange/DeviceChangeDialogs.h"
#include "View/Web/WebPageDialogs.h"

namespace Zd::View {

// Leads to the guide or to the password. The menu itself sends nothing; a password is requested
// only once its own dialog opens.
class ModalDeviceChange : public Modal<ModalDeviceChangeForm> {
    Bound<ButtonOnClick> buttonGuide{this, "buttonGuide"};
    Bound<ButtonOnClick> buttonPassword{this, "buttonPassword"};

    void OnAwake() override {
        Watch(buttonGuide->onClick, ShowModal<ModalDeviceChangeGuideForm>);
        Watch(buttonPassword->onClick, ShowModal<ModalDeviceChangePasswordForm>);
    }
};

class ModalDeviceChangePassword : public Modal<ModalDeviceChangePasswordForm> {
    Bound<Text> textPlayerId{this, "textPlayerId"};
    Bound<Text> textPassword{this, "textPassword"};
    Bound<Text> textPasswordPeriod{this, "textPasswordPeriod"};

    Task<> OnInitAsync() override {
        const Row<UserEntity> user = APIData::userHolder.GetLoginUser();
        const std::int64_t lifetime = APIData::configFilter.deviceChangeExpireSec();
        // A password that is still valid is shown again, so reopening the dialog does not issue
        // another one.
        if (!user->IsDeviceChangePasswordEnable(lifetime)) co_await APIUserDeviceChangeStart{}.SendRequest();
        // The request may outlast the dialog, whose texts must not be set after that.
        if (!IsAlive()) co_return;

        // Computed after the request, which can move the start time. With a lifetime of 3600
        // seconds, a password started at 10:00 runs until 11:00.
        const DateTime expiry = user->deviceChangeStarted->AddSeconds(static_cast<double>(lifetime));
        textPlayerId->SetText(std::to_string(user->playerid.Get()));
        textPassword->SetText(std::to_string(user->deviceChangePw.Get()));
        textPasswordPeriod->SetText(DateTimeExtension::FormatPtHistory(expiry));
    }
};

REGISTER_MODAL(ModalDeviceChange);
REGISTER_MODAL(ModalDeviceChangePassword);

}  // namespace Zd::View
