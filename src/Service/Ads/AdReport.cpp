/*
 * Turns a report and a movie's details into the server's request. Both sends share Fill, so the
 * start and the finish carry the same fields. The id that SendStart returns has to be handed to
 * SendFinish, which ties the second report to the first.
 */
#include "Service/Ads/AdReport.h"

#include "API/Endpoints/ShopEndpoints.h"
#include "Common/Prelude.h"
#include "Platform/Device.h"
#include "Runtime/Clock.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Zd::Service {
namespace {

// The wire numbers kinds and outcomes as AdReportConfig does.
void Fill(APIAdMovieReport& api, const AdReport& report, const AdReportDetail& detail) {
    // The place travels by name while the kind and status travel as numbers, so renaming a place
    // or reordering the others changes what is sent.
    api.placeCode = NameOf(report.adPlace);
    api.reportCreated = report.created;
    api.adType = static_cast<APIAdMovieReport::EnumAdType>(report.adType);
    api.adMovieDistributerId = static_cast<int>(detail.ad);
    api.adMovieNetworkNo = detail.adnetwork;
    api.status = static_cast<APIAdMovieReport::EnumStatus>(detail.status);
    api.deviceOs = "Android";
    api.deviceType = Provided<Platform::Device>().operatingSystem;
    api.movieStarted = detail.playStart;
    api.movieFailed = detail.playFailed;
    api.movieEnded = detail.playFinished;
    api.adClosed = detail.close;
    api.message = detail.errorMessage;
}

}  // namespace

// The digits are read as one number: 5 March 2024, 07:08:09 gives 20240305070809, which needs 64
// bits. Text that does not parse gives 0.
std::int64_t AppDateTime() {
    return TryParseLong(Clock::Now().ToString("yyyyMMddHHmmss")).value_or(0);
}

Task<std::int64_t> AdReport::SendStart(AdReportDetail detail) const {
    APIAdMovieReport api;
    Fill(api, *this, detail);
    const auto response = co_await api.SendRequest();
    co_return response.values->userAdMovieHistoryId.Get();
}

Task<> AdReport::SendFinish(const AdReportDetail& detail, std::int64_t historyId) const {
    APIAdMovieReport api;
    Fill(api, *this, detail);
    api.userAdMovieHistoryId = historyId;
    return api.Send();
}

}  // namespace Zd::Service
