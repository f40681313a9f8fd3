/*
 * Reads universal time from the system or from a given source, and converts it to and from local
 * time with an ICU time zone. Now passes through both. The source and the zone are shared by the
 * whole process without a lock, so setting them must not overlap with a read on another thread.
 */
#include "Runtime/Clock.h"

#include <chrono>
#include <memory>

#include <unicode/timezone.h>

#include "Runtime/Errors.h"

namespace Runtime::Clock {
namespace {

std::function<DateTime()> givenSource;

std::unique_ptr<icu::TimeZone>& Zone() {
    static std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    return zone;
}

// `isLocal` tells ICU whether `time` is a local reading or universal time. New York in summer has
// -5 hours standard and +1 daylight, so -4 in all.
TimeSpan OffsetAt(DateTime time, bool isLocal) {
    std::int32_t standard = 0;
    std::int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    const auto date = static_cast<UDate>((time - DateTime::UnixEpoch()).TotalMilliseconds());
    Zone()->getOffset(date, isLocal, standard, daylight, status);
    return TimeSpan::FromMilliseconds(standard + daylight);
}

}  // namespace

DateTime UtcNow() {
    if (givenSource) return givenSource();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime universal) {
    return universal.AddSaturating(OffsetAt(universal, false));
}

DateTime ToUniversal(DateTime local) {
    return local.AddSaturating(-OffsetAt(local, true));
}

void SetSource(std::function<DateTime()> source) {
    givenSource = std::move(source);
}

void SetTimeZone(std::string_view name) {
    std::unique_ptr<icu::TimeZone> zone(name.empty()
                                            ? icu::TimeZone::detectHostTimeZone()
                                            : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unknown name with its "unknown" zone, not with null. Throwing here leaves the
    // earlier zone in place.
    if (!name.empty() && *zone == icu::TimeZone::getUnknown()) {
        throw ArgumentError("Unknown time zone: " + std::string(name));
    }
    Zone() = std::move(zone);
}

}  // namespace Runtime::Clock
