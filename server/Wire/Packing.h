#pragma once

// Requests from MessagePack and answers to it. None of this is shared with the client, so the two check each other.

#include "server/Data/Stamp.h"
#include "server/Wire/Answer.h"

namespace Server {

constexpr std::size_t maxRequestBytes = 256 * 1024;

// Throws unless the bytes are one map of plain values and lists of them, followed only by zeros.
Row UnpackRequest(std::string_view bytes);

// The sections after "server_datetime", in a form that can be kept and sent again later.
std::string PackSections(const Answer& answer);

std::string PackAnswer(Stamp now, std::string_view sections);

}  // namespace Server
