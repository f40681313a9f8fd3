/*
 * Turns the server's Japan-time numbers and texts into local date-times by way of universal time,
 * and goes the opposite way to find Japan's date. Numbers are cut into their digits, texts are
 * tried against three formats, and both meet in FromJapanTime.
 */
#include "Common/DateTimeUtil.h"

#include "Runtime/Clock.h"
#include "Runtime/Errors.h"

namespace Zd::DateTimeUtil {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

constexpr TimeSpan japanOffset = TimeSpan::FromMilliseconds(9 * TimeSpan::hour);

// Universal time first, so that the local offset is the one in force at that very moment.
DateTime FromJapanTime(DateTime time) {
    return Runtime::Clock::ToLocal(time.AddSaturating(-japanOffset));
}

}  // namespace

DateTime LongDateTime2DateTime(std::int64_t yyyymmddhhmmss) {
    if (yyyymmddhhmmss <= 1'01'01'000000) return DateTime::MinValue();
    if (yyyymmddhhmmss >= 9999'12'31'000000) return DateTime::MaxValue();
    const auto date = static_cast<int>(yyyymmddhhmmss / 1'000000);
    const auto time = static_cast<int>(yyyymmddhhmmss % 1'000000);
    // 20240305143000 splits into 20240305 and 143000, hence 2024, 3, 5 and 14, 30, 0.
    return FromJapanTime({date / 10000, date / 100 % 100, date % 100, time / 10000, time / 100 % 100, time % 100});
}

DateTime IntDate2DateTime(int yyyymmdd) {
    // Caught before the call, whose own upper bound returns MaxValue with the time of day still on
    // it.
    if (yyyymmdd >= 9999'12'31) return DateTime::MaxValue().Date();
    return LongDateTime2DateTime(std::int64_t{yyyymmdd} * 1'000000);
}

DateTime String2DateTime(std::string_view text) {
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        if (const auto time = DateTime::TryParseExact(text, format)) return FromJapanTime(*time);
    }
    throw Runtime::InvalidOperationError("日付のフォーマットが不明です。 " + std::string(text));
}

DateTime JapanDate(DateTime local) {
    // 16:00 universal time on the 1st is 01:00 on the 2nd in Japan, so the 2nd is returned.
    return Runtime::Clock::ToUniversal(local).AddSaturating(japanOffset).Date();
}

}  // namespace Zd::DateTimeUtil
