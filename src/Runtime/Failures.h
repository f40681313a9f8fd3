#pragma once

// Unobserved failures as a stream, for those who listen beside the handler.

#include "Runtime/Stream.h"

namespace Runtime {

// A failure that a subscriber causes while it is told of one goes to the handler only.
Stream<Failure> UnobservedFailures();

}  // namespace Runtime
