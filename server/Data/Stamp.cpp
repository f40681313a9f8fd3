/*
 * Converts between Unix seconds and decimal stamps by way of Runtime::DateTime, adding nine hours
 * in one direction and subtracting them in the other.
 */
#include "server/Data/Stamp.h"

#include "Runtime/DateTime.h"

namespace Server {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

constexpr std::int64_t japanOffset = 9 * secondsPerHour;

}  // namespace

Stamp StampOfUnixTime(std::int64_t seconds) {
    const DateTime time =
        DateTime::UnixEpoch().AddSaturating(TimeSpan::FromMilliseconds((seconds + japanOffset) * 1000));
    // Each step makes room for two more digits: 1970, 197001, 19700101. Unix time 0 ends as
    // 19700101090000.
    Stamp stamp = time.Year();
    for (const int part : {time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()})
        stamp = stamp * 100 + part;
    return stamp;
}

std::int64_t UnixTimeOf(Stamp stamp) {
    // Dividing by `unit` leaves the wanted pair last: 19700101090000 / 1'000'000 is 19700101, so
    // the day is 1.
    const auto part = [stamp](std::int64_t unit) { return static_cast<int>(stamp / unit % 100); };
    const DateTime time(static_cast<int>(MonthOf(stamp) / 100), part(100'000'000), part(1'000'000), part(10'000),
                        part(100), part(1));
    return (time - DateTime::UnixEpoch()).TotalMilliseconds() / 1000 - japanOffset;
}

}  // namespace Server
