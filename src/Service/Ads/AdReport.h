#pragma once

// What the server is told about one movie, before it and after it. Times are the device's, as yyyyMMddHHmmss; 0 means
// that it has not happened.

#include <optional>

#include "Runtime/Task.h"
#include "Service/Ads/AdConfig.h"

namespace Zd::Service {

std::int64_t AppDateTime();

// What a network fills in while its movie runs.
struct AdReportDetail {
    std::int64_t playStart = 0;
    std::int64_t playFailed = 0;
    std::int64_t playFinished = 0;
    std::int64_t close = 0;
    AdDistributer ad{};
    AdReportConfig::Status status = AdReportConfig::Status::Create;
    // The network that network A mediated.
    int adnetwork = 0;
    std::optional<std::string> errorMessage;
};

struct AdReport {
    // Gives the id under which the server keeps it. A start report has none yet.
    Runtime::Task<std::int64_t> SendStart(AdReportDetail detail) const;
    Runtime::Task<> SendFinish(const AdReportDetail& detail, std::int64_t historyId) const;

    AdPlaceCode adPlace;
    AdReportConfig::AdType adType;
    std::int64_t created = AppDateTime();
};

}  // namespace Zd::Service
