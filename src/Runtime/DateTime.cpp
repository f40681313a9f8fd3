/*
 * Keeps a date-time as one count of milliseconds from the start of year 1 and leaves month lengths
 * and leap years to std::chrono. The constructor turns calendar parts into the count, and the
 * getters work the parts out again on each call. The constructor and operator+ refuse anything
 * outside the years 1 to 9999, so the divisions and remainders here can rely on a count that is
 * not negative.
 */
#include "Runtime/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "Runtime/Errors.h"

namespace Runtime {
namespace {

namespace chrono = std::chrono;

// sys_days counts from 1970, so this is day -719162, matching the days in UnixEpoch.
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(std::int64_t milliseconds) {
    // The division drops the time of day: 90,000,000 ms is one day and one hour, which gives
    // 0001-01-02.
    return firstDay + chrono::days(milliseconds / TimeSpan::day);
}

bool IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// How often the first character of the text repeats.
std::size_t RunLength(std::string_view text) {
    // In "yyyy/MM" the run is 4. In "ss" nothing else follows and the search finds no position, so
    // the size, 2, is taken. The text must not be empty.
    return std::min(text.find_first_not_of(text.front()), text.size());
}

std::optional<int> PartOf(DateTime time, char letter) {
    switch (letter) {
        case 'y': return time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        case 'f': return time.Millisecond();
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::Rounded(double milliseconds) {
    constexpr double longest = 1e18;
    // Written as a negation so that NaN is refused too. The limit lies below the largest 64-bit
    // integer, about 9.2e18, so llround cannot overflow.
    if (!(std::abs(milliseconds) < longest)) throw OutOfRangeError("The time span is too long.");
    return TimeSpan(std::llround(milliseconds));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Checked before the conversion, because chrono would quietly turn 30 February 2023 into 2
    // March.
    if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second) || millisecond < 0 || millisecond > 999) {
        throw OutOfRangeError(
            fmt::format("{}-{}-{} {}:{:02}:{:02} is no date and time.", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    milliseconds_ = (date - firstDay).count() * TimeSpan::day + hour * TimeSpan::hour + minute * TimeSpan::minute +
                    second * TimeSpan::second + millisecond;
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The month is tested before DaysInMonth is called, since that throws for a month outside 1 to
    // 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw OutOfRangeError(fmt::format("{} is no month.", month));
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    // With equal lengths, one index can walk both the text and the format.
    if (text.size() != format.size()) return std::nullopt;
    constexpr std::string_view letters = "yMdHms";
    std::array<int, letters.size()> parts{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t part = letters.find(format[i]);
        if (part == std::string_view::npos) {
            if (text[i] != format[i]) return std::nullopt;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // Builds the number digit by digit: "12" under "MM" gives 1, then 1 * 10 + 2 = 12.
            parts[part] = parts[part] * 10 + (text[i] - '0');
        }
    }
    const auto [year, month, day, hour, minute, second] = parts;
    // A part that the format lacks is still 0. A missing time therefore means midnight, but a
    // missing year, month or day fails here.
    if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(milliseconds_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(milliseconds_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(milliseconds_).day()));
}

// Sunday is 0, hence the added 1: day 0 gives 1, Monday, and day 6 gives 7 % 7 = 0, Sunday.
DayOfWeek DateTime::DayOfWeek() const {
    // The first day of year 1 was a Monday.
    return static_cast<Runtime::DayOfWeek>((milliseconds_ / TimeSpan::day + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from 0 so that the division splits them cleanly. 31 January 2024 plus 1 is
    // 24289, which gives year 2024 and remainder 1, February; the day is then cut to 29.
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddSaturating(TimeSpan span) const {
    // The bounds are the distances to both ends, so the addition cannot throw.
    return *this + std::clamp(span, MinValue() - *this, MaxValue() - *this);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares the span with the room left, not the sum with the limits, because the sum could
    // overflow.
    if (span < MinValue() - *this || span > MaxValue() - *this) {
        throw OutOfRangeError("The date lies outside the years 1 to 9999.");
    }
    return DateTime(milliseconds_ + span.TotalMilliseconds());
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const std::size_t length = RunLength(format);
        if (const std::optional<int> part = PartOf(*this, format.front())) {
            // The run's length is a minimum width: 5 is "5" under "d" and "05" under "dd", but
            // 2024 under "yy" stays "2024".
            text += fmt::format("{:0{}}", *part, length);
        } else {
            text += format.substr(0, length);
        }
        format.remove_prefix(length);
    }
    return text;
}

}  // namespace Runtime
