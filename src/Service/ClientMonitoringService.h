#pragma once

// Sends the failures that nobody awaited to the server as client reports, one at a time. Nothing is sent offline, and
// a failure is not reported twice running.

#include <deque>

#include "Service/ServiceBase.h"

namespace Zd::Service {

class ClientMonitoringService : public ServiceBase<ClientMonitoringService> {
public:
    static constexpr auto objectName = "ClientMonitoringService__";

    NAMED_MEMBER_ENUM(Category, LogError, LogAssert, LogWarning, Log, LogException, API, Exception);

    static void ClientReport(Category category, std::string title, std::string message);

private:
    struct ClientReportParam {
        Category category;
        std::string title;
        std::string message;
    };

    void Awake() override;
    void ReportFailure(const Failure& failure);
    Task<> ApiClientReport();

    std::deque<ClientReportParam> queue_;
    bool isSendRequest_ = false;
    std::optional<std::string> lastMessage_;
};

}  // namespace Zd::Service
