/*
 * Answers the game's calls to the online services locally: environment and topics become journal
 * lines, while status and token come from memory.
 */
#include "Platform/Cloud/Cloud.h"

#include "Platform/Device.h"
#include "Platform/Journal.h"
#include "Platform/Overlays/Overlays.h"
#include "Runtime/Provided.h"
#include "Runtime/Wait.h"

namespace Platform {

using namespace Runtime;

void Cloud::StartOnlineServices(const std::string& environment) const {
    Provided<Journal>().Record("online services " + environment);
}

Task<DependencyStatus> Cloud::CheckAndFixDependencies() const {
    co_await NextFrame();
    // Read after the wait, so a status that changes during that frame is the one reported.
    co_return status;
}

Task<std::string> Cloud::FetchToken() const {
    co_await NextFrame();
    // Follows from the device alone: the identifier "ab12" gives "local-ab12" each time.
    co_return "local-" + Provided<Device>().uniqueIdentifier;
}

void Cloud::PromptForUpdate() const {
    ShowSheet({.title = "サービスの更新",
               .message = "端末のサービスが使えません",
               .note = "更新してから、ゲームを起動しなおしてください。",
               .accept = "OK"});
}

void Cloud::Subscribe(const std::string& topic) const {
    Provided<Journal>().Record("push subscribe " + topic);
}

void Cloud::Unsubscribe(const std::string& topic) const {
    Provided<Journal>().Record("push unsubscribe " + topic);
}

}  // namespace Platform
