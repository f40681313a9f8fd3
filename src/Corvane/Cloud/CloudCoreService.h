#pragma once

// The dependency check, push messaging and crash reports. It outlives the other services, and its operations do nothing
// before Initialize.

#include "Platform/Cloud/Cloud.h"
#include "Service/ServiceBase.h"

namespace Corvane::Service {

class CloudCoreService : public Zd::Service::ServiceBase<CloudCoreService> {
public:
    static constexpr auto objectName = "CloudCoreService__";

    static void Initialize() { StartUp(); }
    // At each start of the services: forgets the push token and switches crash reports on.
    static void InitializeServices();

    // Tells whether the services can be used. If not, the player has been asked to update them.
    static Runtime::Task<bool> CheckAndFixDependencies();

    // Empty until it has arrived.
    static std::string Token();
    static Runtime::Task<> GetTokenAsync();

    // Without a token these are dropped.
    static void TopicSubscribe(const std::string& topic);
    static void TopicUnsubscribe(const std::string& topic);

    static void CrashReportCollectionEnabled(bool flag);
    static void SetUserId(const std::string& userId);

private:
    void Awake() override;
};

}  // namespace Corvane::Service
