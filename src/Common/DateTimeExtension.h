#pragma once

// Calendar arithmetic, and the Japanese texts for periods and elapsed times.

#include "Runtime/DateTime.h"

namespace Zd::DateTimeExtension {

using Runtime::DateTime;

inline constexpr int FiscalYearStartingMonth = 4;

// "2020/12/20 9:05:00"
std::string FormatPtHistory(DateTime time);
// "12/20 23:59" and "12/20(日)23:59". A period's end is shown as its last second with `isMinus1Second`.
std::string FormatPtPeriod(DateTime time, bool isMinus1Second = false);
std::string FormatPtPeriodAndWeek(DateTime time, bool isMinus1Second = false);
// "12/20 23:59 まで" and "開催期間：12/20 23:59 まで", for a period that ends on the 21st at midnight.
std::string UntilText(DateTime end);
std::string PeriodEndText(DateTime end);
std::string WeekJp(DateTime time);

// The time left: "0:01未満", "3:07" or "2日".
std::string LimitByDayNow(int seconds);
std::string LimitByDayNow(DateTime time);
inline std::string LimitByDay(DateTime time, int limitDay) {
    return LimitByDayNow(time.AddDays(limitDay));
}

// The time since: "5分前", "3時間前", "6日前" or "7日以上".
std::string LastLoginedDateTimeStr(DateTime time);

// Weeks run from Monday to Sunday. Both keep the time of day.
inline DateTime NextSunday(DateTime time) {
    return time.AddDays((7 - static_cast<int>(time.DayOfWeek())) % 7);
}
inline DateTime LastMonday(DateTime time) {
    return time.AddDays(-((static_cast<int>(time.DayOfWeek()) + 6) % 7));
}

inline int DaysInMonth(DateTime time) {
    return DateTime::DaysInMonth(time.Year(), time.Month());
}
// Both at midnight.
inline DateTime BeginOfMonth(DateTime time) {
    return {time.Year(), time.Month(), 1};
}
inline DateTime EndOfMonth(DateTime time) {
    return {time.Year(), time.Month(), DaysInMonth(time)};
}

inline DateTime StripTime(DateTime time) {
    return time.Date();
}
inline DateTime StripDate(DateTime time, DateTime base = {}) {
    return {base.Year(), base.Month(), base.Day(), time.Hour(), time.Minute(), time.Second()};
}

inline int FiscalYear(DateTime time, int startingMonth = FiscalYearStartingMonth) {
    return time.Month() < startingMonth ? time.Year() - 1 : time.Year();
}

// Whether that end still lies ahead.
bool IsPublishNow(DateTime time);

}  // namespace Zd::DateTimeExtension
