#pragma once

// A reading of a calendar and clock, to the millisecond, in the years 1 to 9999; and the span between two readings.
// A DateTime carries no time zone: the game's are all local, and Clock.h converts.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Enum.h"

namespace Runtime {

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

class TimeSpan {
public:
    static constexpr std::int64_t second = 1000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    // These round to the nearest millisecond.
    static TimeSpan FromSeconds(double seconds) { return Rounded(seconds * second); }
    static TimeSpan FromMinutes(double minutes) { return Rounded(minutes * minute); }
    static TimeSpan FromHours(double hours) { return Rounded(hours * hour); }
    static TimeSpan FromDays(double days) { return Rounded(days * day); }

    // The parts of the span, as a clock shows them.
    constexpr int Days() const { return static_cast<int>(milliseconds_ / day); }
    constexpr int Hours() const { return static_cast<int>(milliseconds_ / hour % 24); }
    constexpr int Minutes() const { return static_cast<int>(milliseconds_ / minute % 60); }
    constexpr int Seconds() const { return static_cast<int>(milliseconds_ / second % 60); }

    constexpr std::int64_t TotalMilliseconds() const { return milliseconds_; }
    constexpr double TotalSeconds() const { return static_cast<double>(milliseconds_) / second; }
    constexpr double TotalMinutes() const { return static_cast<double>(milliseconds_) / minute; }
    constexpr double TotalHours() const { return static_cast<double>(milliseconds_) / hour; }
    constexpr double TotalDays() const { return static_cast<double>(milliseconds_) / day; }

    constexpr TimeSpan operator-() const { return TimeSpan(-milliseconds_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds_ + other.milliseconds_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds_(milliseconds) {}
    static TimeSpan Rounded(double milliseconds);

    std::int64_t milliseconds_ = 0;
};

// Making a date that does not exist, or stepping outside the years 1 to 9999, throws OutOfRangeError.
class DateTime {
public:
    // The earliest date-time.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(3652059 * TimeSpan::day - 1); }
    static constexpr DateTime UnixEpoch() { return DateTime(719162 * TimeSpan::day); }

    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    // Reads a text of exactly this form: yyyy, MM, dd, HH, mm and ss are digits, the rest stands for itself.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return static_cast<int>(milliseconds_ % TimeSpan::second); }
    Runtime::DayOfWeek DayOfWeek() const;

    // Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromMilliseconds(milliseconds_ % TimeSpan::day); }

    DateTime AddMilliseconds(std::int64_t count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }
    // Stops at the earliest and the last date-time instead of throwing.
    DateTime AddSaturating(TimeSpan span) const;

    // yyyy, M, d, H, m and s are the parts (doubled: two digits), fff milliseconds; the rest stands for itself.
    std::string ToString(std::string_view format = "yyyy/MM/dd H:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromMilliseconds(milliseconds_ - other.milliseconds_); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

    std::int64_t milliseconds_ = 0;  // since 0001-01-01 00:00
};

}  // namespace Runtime
