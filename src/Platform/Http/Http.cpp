/*
 * Polls a transfer once a frame until it gives a response or the deadline passes. The coroutine
 * owns the transfer, so ending it either way also destroys the transfer.
 */
#include "Platform/Http/Http.h"

#include "Runtime/Time.h"
#include "Runtime/Wait.h"

namespace Platform {

Runtime::Task<HttpResponse> Http::Send(HttpRequest request) {
    const double deadline = Runtime::Time::Real() + request.timeoutSeconds;
    const std::unique_ptr<Transfer> transfer = Start(std::move(request));
    // The poll comes before the clock is checked, so even a timeout of 0 gets one.
    do {
        co_await Runtime::NextFrame();
        if (std::optional<HttpResponse> response = transfer->Poll()) co_return std::move(*response);
    } while (Runtime::Time::Real() < deadline);
    co_return HttpResponse{.outcome = HttpResponse::Outcome::TimedOut, .error = "No answer in time."};
}

}  // namespace Platform
