/*
 * Passes push messaging, crash reporting and the dependency check on to the platform. The push
 * token reaches one app-wide variable by two ways, the platform's event and GetTokenAsync, and the
 * topic calls read it to decide whether to go on. InitializeServices empties it, so topics have to
 * wait until a token has come again.
 */
#include "Corvane/Cloud/CloudCoreService.h"

#include "Common/AppParmanentData.h"
#include "Platform/Cloud/CrashReporter.h"

namespace Corvane::Service {

using namespace Runtime;
using Platform::Cloud;
using Platform::CrashReporter;
using Zd::Common::AppParmanentData::pushToken;

void CloudCoreService::Awake() {
    // An event also replaces a token that is already held.
    Watch(Provided<Cloud>().onTokenReceived, [](const std::string& token) { pushToken = token; });
}

void CloudCoreService::InitializeServices() {
    pushToken.clear();
    CrashReportCollectionEnabled(true);
}

Task<bool> CloudCoreService::CheckAndFixDependencies() {
    if (co_await Provided<Cloud>().CheckAndFixDependencies() == Platform::DependencyStatus::Available) co_return true;
    Provided<Cloud>().PromptForUpdate();
    co_return false;
}

std::string CloudCoreService::Token() {
    return instance ? pushToken : "";
}

Task<> CloudCoreService::GetTokenAsync() {
    // A token that is held is not fetched again; after InitializeServices has cleared it, the next
    // call asks anew.
    if (instance && pushToken.empty()) pushToken = co_await Provided<Cloud>().FetchToken();
}

void CloudCoreService::TopicSubscribe(const std::string& topic) {
    // Token is empty without an instance too, so this one test covers both cases.
    if (!Token().empty()) Provided<Cloud>().Subscribe(topic);
}

void CloudCoreService::TopicUnsubscribe(const std::string& topic) {
    if (!Token().empty()) Provided<Cloud>().Unsubscribe(topic);
}

void CloudCoreService::CrashReportCollectionEnabled(bool flag) {
    if (instance) Provided<CrashReporter>().SetCollectionEnabled(flag);
}

void CloudCoreService::SetUserId(const std::string& userId) {
    if (instance) Provided<CrashReporter>().SetUserId(userId);
}

}  // namespace Corvane::Service
