#pragma once

// The device's wall clock and time zone. Tests and the journey driver give their own.

#include <functional>
#include <string_view>

#include "Runtime/DateTime.h"

namespace Runtime::Clock {

DateTime UtcNow();
// Local time.
DateTime Now();

// Both stop at the earliest and the last date-time.
DateTime ToLocal(DateTime universal);
DateTime ToUniversal(DateTime local);

// `source` gives universal time; an empty one brings the system's clock back.
void SetSource(std::function<DateTime()> source);

// Takes a name such as "Asia/Tokyo"; an empty one brings the system's zone back. An unknown name throws ArgumentError.
void SetTimeZone(std::string_view name);

}  // namespace Runtime::Clock
