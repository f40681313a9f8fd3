#pragma once

// The server keeps time as the wire does: yyyyMMddHHmmss in Japan time. Such numbers compare in time order.

#include <cstdint>

namespace Server {

using Stamp = std::int64_t;

constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerDay = 86400;
constexpr Stamp lastStamp = 99991231235959;

Stamp StampOfUnixTime(std::int64_t seconds);
std::int64_t UnixTimeOf(Stamp stamp);

inline Stamp AddSeconds(Stamp stamp, std::int64_t seconds) {
    return StampOfUnixTime(UnixTimeOf(stamp) + seconds);
}

inline std::int64_t SecondsBetween(Stamp from, Stamp to) {
    return UnixTimeOf(to) - UnixTimeOf(from);
}

// yyyymmdd
constexpr std::int64_t DayOf(Stamp stamp) {
    return stamp / 1'000'000;
}

// yyyymm
constexpr std::int64_t MonthOf(Stamp stamp) {
    return DayOf(stamp) / 100;
}

}  // namespace Server
