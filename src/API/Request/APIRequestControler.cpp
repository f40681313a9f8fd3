/*
 * Sends one request and either yields the body of its response or throws an exception that tells
 * the kind of failure. RequestApi keeps a counting guard in its coroutine frame, so the
 * indicator's start and end calls stay paired on a return, on a throw and on early destruction.
 * FailureOf is called once the response is known not to be OK.
 */
#include "API/Request/APIRequestControler.h"

#include "Presenter/LoadingIconPresenter.h"
#include "Runtime/Provided.h"

namespace Zd::API::APIRequestControler {
namespace {

using Platform::HttpResponse;

// Counts a request for as long as it lives, so that one unwound by a restart does not leave the indicator up.
struct CountedRequest {
    CountedRequest() { Presenter::LoadingIconPresenter::instance().SetRequestStart(); }
    // A copy would report a second end for a single start.
    CountedRequest(const CountedRequest&) = delete;
    CountedRequest& operator=(const CountedRequest&) = delete;
    ~CountedRequest() { Presenter::LoadingIconPresenter::instance().SetRequestEnd(); }
};

APIException FailureOf(const HttpResponse& response) {
    switch (response.outcome) {
        case HttpResponse::Outcome::TimedOut: return {"Time-out: " + response.error, APIErrorKind::TimeOut};
        case HttpResponse::Outcome::NetworkError:
            return {"Network error: " + response.error, APIErrorKind::NetworkError};
        // This kind alone carries the status; the other two leave it at 0.
        default: return {std::to_string(response.status), APIErrorKind::HTTPStatusError, response.status};
    }
}

}  // namespace

Runtime::Task<Runtime::Bytes> RequestApi(Platform::HttpRequest request, bool animation) {
    // Stays empty without animation, so that neither the start nor the end is reported.
    std::optional<CountedRequest> counted;
    if (animation) counted.emplace();
    HttpResponse response = co_await Runtime::Provided<Platform::Http>().Send(std::move(request));
    if (!response.IsOk()) throw FailureOf(response);
    co_return std::move(response.body);
}

}  // namespace Zd::API::APIRequestControler
