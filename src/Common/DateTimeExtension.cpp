/*
 * Formats dates and spans for display. Period texts build on one another, from Shown through
 * FormatPtPeriod to PeriodEndText, so a change to the lower ones shows in all. Remaining and
 * elapsed times are measured by Util::LastSeconds.
 */
#include "Common/DateTimeExtension.h"

#include "Common/Util.h"
#include "Runtime/Format.h"

namespace Zd::DateTimeExtension {
namespace {

using Runtime::Format;

constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;

DateTime Shown(DateTime time, bool isMinus1Second) {
    return isMinus1Second ? time.AddSaturating(Runtime::TimeSpan::FromSeconds(-1)) : time;
}

}  // namespace

std::string FormatPtHistory(DateTime time) {
    return time.ToString("yyyy/M/d H:mm:ss");
}

std::string FormatPtPeriod(DateTime time, bool isMinus1Second) {
    return Shown(time, isMinus1Second).ToString("M/d H:mm");
}

std::string FormatPtPeriodAndWeek(DateTime time, bool isMinus1Second) {
    const DateTime shown = Shown(time, isMinus1Second);
    // ToString leaves the {0} in place for the weekday, which is taken from the shifted time so
    // that it fits the date shown.
    return Format(shown.ToString("M/d({0})H:mm"), WeekJp(shown));
}

std::string UntilText(DateTime end) {
    return Format("{0} まで", FormatPtPeriod(end, true));
}

std::string PeriodEndText(DateTime end) {
    return "開催期間：" + UntilText(end);
}

std::string WeekJp(DateTime time) {
    constexpr const char* names[] = {"日", "月", "火", "水", "木", "金", "土"};
    // The names start with Sunday because DayOfWeek counts it as 0.
    return names[static_cast<int>(time.DayOfWeek())];
}

std::string LimitByDayNow(int seconds) {
    if (seconds < minute) return "0:01未満";
    // 11220 seconds give "3:07". Whole days are rounded down, so 47 hours read as one day.
    if (seconds < day) return Format("{0}:{1:D2}", seconds / hour, seconds % hour / minute);
    return Format("{0}日", seconds / day);
}

std::string LimitByDayNow(DateTime time) {
    return LimitByDayNow(Common::Util::LastSeconds(time));
}

std::string LastLoginedDateTimeStr(DateTime time) {
    // A past time gives a negative count, hence the abs.
    const int seconds = std::abs(Common::Util::LastSeconds(time));
    if (seconds < minute) return "1分前";
    if (seconds < hour) return Format("{0}分前", seconds / minute);
    if (seconds < day) return Format("{0}時間前", seconds / hour);
    if (seconds < 7 * day) return Format("{0}日前", seconds / day);
    return "7日以上";
}

bool IsPublishNow(DateTime time) {
    return time > Common::Util::DateTimeNow();
}

}  // namespace Zd::DateTimeExtension
