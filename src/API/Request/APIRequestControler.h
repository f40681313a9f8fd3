#pragma once

// Sends one HTTP request under the request indicator, and turns every transport failure into an APIException. It
// neither decodes nor retries.

#include "API/APIDialogs.h"
#include "Platform/Http/Http.h"

namespace Zd::API {

// A time-out, a network error, or a status other than 200.
struct APIException : Runtime::Error {
    APIException(const std::string& message, APIErrorKind kind, int status = 0)
        : Error(message), kind(kind), status(status) {}

    APIErrorKind kind;
    int status;
};

namespace APIRequestControler {

// Yields the answer's body. Without `animation` the indicator is left alone.
Runtime::Task<Runtime::Bytes> RequestApi(Platform::HttpRequest request, bool animation = true);

}  // namespace APIRequestControler
}  // namespace Zd::API
