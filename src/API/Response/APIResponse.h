#pragma once

// What a request hands back to its caller. The answer's tables, time and events have reached the store, the clock and
// the board by then.

#include "API/Response/APIResponseEvent.h"
#include "API/Table/Row.h"

namespace Zd::API {

// Of an endpoint without values.
class APIResponse {
public:
    explicit APIResponse(std::string_view endpointName) : endpointName_(endpointName) {}
    APIResponse(const APIResponse&) = default;
    APIResponse& operator=(const APIResponse&) = default;
    virtual ~APIResponse() = default;

    // Reads the "values" section; this one passes over it.
    virtual void InitializeValues(APIResponseMessagePackBuffer& reader);
    // Secrets are left out.
    virtual std::string ToString() const;

    // In the order of their arrival.
    std::vector<std::shared_ptr<APIResponseEvent>> eventsOnloads;

protected:
    void ReadValues(APIResponseMessagePackBuffer& reader, Record& values) const;

private:
    std::string_view endpointName_;
};

template <class Values>
class APIResponseWith : public APIResponse {
public:
    using APIResponse::APIResponse;

    void InitializeValues(APIResponseMessagePackBuffer& reader) override {
        values = Row<Values>::Make();
        ReadValues(reader, *values);
    }

    std::string ToString() const override {
        return APIResponse::ToString() + (values ? "\nAPIResponseValues" + values->PrintFields() : "");
    }

    // Empty when the answer carried none.
    Row<Values> values;
};

}  // namespace Zd::API
