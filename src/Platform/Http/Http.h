#pragma once

// The HTTP client, as a provided service:
//
//     HttpResponse response = co_await Provided<Http>().Send({.url = url});

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Bytes.h"
#include "Runtime/Task.h"

namespace Platform {

struct HttpRequest {
    std::string url;
    // Sent as POST with a body, as GET without.
    Runtime::Bytes body;
    int redirectLimit = 5;
    // On the frame loop's real-time clock.
    double timeoutSeconds = 50;
};

struct HttpResponse {
    enum class Outcome { Answered, NetworkError, TimedOut };

    Outcome outcome = Outcome::Answered;
    // 0 without an answer.
    int status = 0;
    Runtime::Bytes body;
    // Why there was no answer.
    std::string error;

    bool IsOk() const { return status == 200; }

    static HttpResponse NetworkError(std::string why) {
        return {.outcome = Outcome::NetworkError, .error = std::move(why)};
    }
};

class Http {
public:
    virtual ~Http() = default;

    // Never ends in the frame that began it, and never throws: failures are in the response.
    Runtime::Task<HttpResponse> Send(HttpRequest request);

    // One request on its way. Destroying it abandons the request.
    struct Transfer {
        virtual ~Transfer() = default;
        // Moves it on without blocking, and gives the response once it has ended.
        virtual std::optional<HttpResponse> Poll() = 0;
    };

protected:
    virtual std::unique_ptr<Transfer> Start(HttpRequest request) = 0;
};

}  // namespace Platform
