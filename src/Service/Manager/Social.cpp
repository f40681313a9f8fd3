/*
 * Passes share requests on to SocialService and relays its failure stream, so screens can share
 * without calling the service themselves.
 */
#include "Service/Manager/Social.h"

#include "Service/Social/SocialService.h"

namespace Zd::Service::Manager::Social {

constexpr auto imageNameGameResult = "game_result";

void ShareMessage(const std::string& message) {
    SocialService::Share(message, "", "");
}

void ShareGameResult(const std::string& message) {
    SocialService::Share(message, "", imageNameGameResult);
}

Stream<> shareFailed() {
    return SocialService::StreamOf(&SocialService::shareFailed);
}

}  // namespace Zd::Service::Manager::Social
