#pragma once

// The dialogs of the error layer. They must be answered: the back key acts as their button.

#include "API/APIDialogs.h"
#include "Common/Prelude.h"

namespace Zd::View {

// A request has failed. Closing it calls back so that the request is sent again; Reboot, or no callback, restarts.
struct ModalApiErrorForm {
    static constexpr auto layout = "ModalApiError";
    static constexpr bool isErrorModal = true;
    APIErrorKind errorType = APIErrorKind::Reboot;
    std::int64_t code = 0;
    Action closeCallback;
};

// Shows a message and then restarts: for maintenance, and for periods and offers that have ended.
struct ModalForceReloadForm {
    static constexpr auto layout = "ModalForceReload";
    static constexpr bool isErrorModal = true;
    std::string message;
};

// Leads to the store, and quits.
struct ModalApplicationVersionUpForm {
    static constexpr auto layout = "ModalApplicationVersionUp";
    static constexpr bool isErrorModal = true;
};

// The account has moved to another device: this one forgets it and restarts.
struct ModalDeviceChangeCompleteAfterOldDeviceAccessForm {
    static constexpr auto layout = "ModalDeviceChangeCompleteAfterOldDeviceAccess";
    static constexpr bool isErrorModal = true;
};

// Shows the protocol's dialogs with these.
std::unique_ptr<APIDialogs> MakeAPIDialogs();

}  // namespace Zd::View
