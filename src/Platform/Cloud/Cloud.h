#pragma once

// The cloud services' dependency check and push messaging, as a provided service. Nothing leaves the machine: what it
// is told goes to the journal.

#include "Runtime/Enum.h"
#include "Runtime/Stream.h"

namespace Platform {

NAMED_ENUM(DependencyStatus, Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other);

class Cloud {
public:
    void StartOnlineServices(const std::string& environment) const;

    // Both answer a frame later.
    Runtime::Task<DependencyStatus> CheckAndFixDependencies() const;
    Runtime::Task<std::string> FetchToken() const;

    // Asks the player to make the device's services available.
    void PromptForUpdate() const;

    void Subscribe(const std::string& topic) const;
    void Unsubscribe(const std::string& topic) const;

    // Only tests renew the token, and change the status.
    Runtime::Subject<std::string> onTokenReceived;
    DependencyStatus status = DependencyStatus::Available;
};

}  // namespace Platform
