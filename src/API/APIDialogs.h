#pragma once

// The dialogs that the protocol opens, as a provided service. The shell shows them; tests answer them without a screen.

#include <cstdint>
#include <functional>
#include <string>

#include "Runtime/Enum.h"

namespace Zd::API {

NAMED_ENUM(APIErrorKind, Reboot, TimeOut, NetworkError, HTTPStatusError);

class APIDialogs {
public:
    virtual ~APIDialogs() = default;

    // `code` is the HTTP status, or 0. Calling `onClosed` sends the request again; Reboot has none.
    virtual void ShowError(APIErrorKind kind, std::int64_t code, std::function<void()> onClosed) = 0;

    // The server's forced conditions. Whoever sent the request never resumes, so these must lead on by themselves.
    virtual void ShowForceReload(const std::string& message) = 0;
    virtual void ShowApplicationVersionUp() = 0;
    virtual void ShowDeviceChangeComplete() = 0;
};

}  // namespace Zd::API
