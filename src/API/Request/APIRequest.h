#pragma once

// A request as its endpoint stood at the moment of sending, and its road: attempts, error dialogs, decoding and the
// server's forced conditions. It owes nothing to the endpoint, which may be a temporary.

#include "API/Response/APIResponse.h"
#include "Platform/Http/Http.h"

namespace Zd::API {

struct APIRequest {
    static constexpr int retryUpperLimit = 5;

    std::string endPoint;
    std::int64_t playerid = 0;
    // Not yet framed; empty for a GET.
    Runtime::Bytes body;

    // `retry` counts the failed attempts. Each call frames the body with a new vector.
    Platform::HttpRequest MakeWebRequest(int retry) const;
};

// Ends when an answer has been decoded into `response`, or with the failure of decoding it. After the last failed
// attempt or a forced condition it never ends.
Runtime::Task<> SendWithRetries(APIRequest request, std::shared_ptr<APIResponse> response);

}  // namespace Zd::API
