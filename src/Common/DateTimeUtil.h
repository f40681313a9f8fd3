#pragma once

// The server's date values, which are Japan time, as local date-times. Digits that form no date throw.

#include "Runtime/DateTime.h"

namespace Zd::DateTimeUtil {

// Values beyond either end of the calendar give that end.
Runtime::DateTime LongDateTime2DateTime(std::int64_t yyyymmddhhmmss);
Runtime::DateTime IntDate2DateTime(int yyyymmdd);

// "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd".
Runtime::DateTime String2DateTime(std::string_view text);

// The date that Japan's calendar shows at a local date-time. The server's days are these; see Util::IsToday.
Runtime::DateTime JapanDate(Runtime::DateTime local);

}  // namespace Zd::DateTimeUtil
