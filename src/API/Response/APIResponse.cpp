/*
 * Deals with the "values" of an answer, which the base class skips and ReadValues loads into a
 * record on behalf of the derived template.
 */
#include "API/Response/APIResponse.h"

#include "API/Wire/APIResponseMessagePackBuffer.h"

namespace Zd::API {

void APIResponse::InitializeValues(APIResponseMessagePackBuffer& reader) {
    reader.SkipPairs(reader.ReadMapHeader());
}

std::string APIResponse::ToString() const {
    std::string text = "APIResponse events/onloads\n";
    for (const auto& event : eventsOnloads) text += "    " + event->eventType + event->PrintFields();
    return text;
}

void APIResponse::ReadValues(APIResponseMessagePackBuffer& reader, Record& values) const {
    // Tested before the read, so that the error can name the endpoint.
    if (reader.IsNull()) {
        throw Runtime::NullReferenceError("[Zd API ResponseValues] ResponseValues is null. " +
                                          std::string(endpointName_));
    }
    values.Read(reader);
}

}  // namespace Zd::API
