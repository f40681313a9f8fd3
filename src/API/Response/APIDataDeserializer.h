#pragma once

// Reads an unframed answer, section by section as they come: tables into APIData, events onto the board, the time into
// the server clock, and values into the response. After a failure, what was read before it stays.

#include "API/Response/APIResponse.h"
#include "Runtime/Bytes.h"

namespace Zd::API::APIDataDeserializer {

// An empty answer, or nil, changes nothing.
void Initialize(Runtime::ByteView answer, APIResponse& response);

}  // namespace Zd::API::APIDataDeserializer
