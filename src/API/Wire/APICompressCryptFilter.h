#pragma once

// The framing of bodies in both directions: a 16-byte vector, then the AES cipher text of the gzipped MessagePack.
// An empty body stays empty.

#include "Runtime/Bytes.h"

namespace Zd::API::APICompressCryptFilter {

Runtime::Bytes EncodeRequestBody(Runtime::ByteView messagePack);

// Throws the cipher's or gzip's error for a body that is cut short, damaged or made with another key.
Runtime::Bytes DecodeResponseBody(Runtime::ByteView body);

// The key, built from the settings at every use.
Runtime::Bytes transCode();

}  // namespace Zd::API::APICompressCryptFilter
