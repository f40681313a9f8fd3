#pragma once

// The base of every endpoint. An endpoint is its name, the record of its answer's values if it has any, and its own
// fields in the order in which they go on the wire:
//
//     struct APIUserNameChange : AbstractAPIBaseLogin<"user_name_change", APIResponseValuesUserNameChange> {
//         String name{this, "name"};
//     };
//
//     APIUserNameChange api;
//     api.name = "ピボ";
//     const auto response = co_await api.SendRequest();
//     if (response.values->ngName->empty()) ...

#include <algorithm>

#include "API/Request/APIRequest.h"
#include "API/Table/Field.h"

namespace Zd::API {

// The versions and the identity are those that AppParmanentData holds when the endpoint is made.
class APIBase : public Record {
public:
    APIBase();

    Int appVersion{this, "app_version"};
    Long masterVersion{this, "master_version"};
    Long abVersion{this, "ab_version"};
    Long requestId{this, "request_id"};
    Long playerid{this, "playerid"};

    // "user_login"
    virtual std::string_view Name() const = 0;
    virtual std::string endPoint() const { return "api/" + std::string(Name()); }
    // The map of all fields, and the zeros behind it.
    virtual Runtime::Bytes GetBodyBinary() const;
    virtual std::shared_ptr<APIResponse> MakeResponse() const = 0;

    // The endpoint may go as soon as a sending has begun.
    APIRequest Snapshot() const { return {endPoint(), playerid, GetBodyBinary()}; }

    // Like SendRequest, for a caller that does not know the endpoint's type.
    Runtime::Task<> Send() const { return SendWithRetries(Snapshot(), MakeResponse()); }

    // Sends once, without dialogs, and ignores the answer. With `animation` the request indicator shows.
    void SendRequestIgnoreReaction(bool animation) const;
};

class APIBaseWithTokens : public APIBase {
public:
    APIBaseWithTokens();

    String token{this, "token", Secret};
    String sessionToken{this, "session_token", Secret};
};

class APIBaseWithoutBody : public APIBase {
public:
    Runtime::Bytes GetBodyBinary() const override { return {}; }
};

// A text as a template argument.
template <std::size_t size>
struct EndpointName {
    constexpr EndpointName(const char (&name)[size]) { std::copy_n(name, size, text); }
    char text[size];
};

template <class Response>
Runtime::Task<Response> SendForResponse(APIRequest request, std::shared_ptr<APIResponse> response) {
    co_await SendWithRetries(std::move(request), response);
    co_return std::move(static_cast<Response&>(*response));
}

template <class Kind, EndpointName endpointName, class Values>
class Endpoint : public Kind {
public:
    using Response = std::conditional_t<std::is_void_v<Values>, APIResponse, APIResponseWith<Values>>;
    static constexpr std::string_view registeredName = endpointName.text;

    std::string_view Name() const override { return registeredName; }
    std::shared_ptr<APIResponse> MakeResponse() const override { return std::make_shared<Response>(registeredName); }

    // Transport failures become dialogs and retries and never reach the caller; a failure of decoding does. After the
    // last attempt, or a forced condition such as maintenance, the caller never resumes.
    Runtime::Task<Response> SendRequest() const { return SendForResponse<Response>(this->Snapshot(), MakeResponse()); }
};

// The three kinds: a POST with the tokens, a POST without, and a GET.
template <EndpointName name, class Values = void>
using AbstractAPIBaseLogin = Endpoint<APIBaseWithTokens, name, Values>;
template <EndpointName name, class Values = void>
using AbstractAPIBaseNoLogin = Endpoint<APIBase, name, Values>;
template <EndpointName name, class Values = void>
using AbstractAPIBaseNoLoginCache = Endpoint<APIBaseWithoutBody, name, Values>;

}  // namespace Zd::API
