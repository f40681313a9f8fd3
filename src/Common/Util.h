#pragma once

// The build switches, "now" on the server's clock, the checks of name inputs, and the support form's parameters.

#include <utility>
#include <vector>

#include "Config/BuildSwitches.h"
#include "Runtime/DateTime.h"

namespace Zd::Common::Util {

inline bool IsReleaseApp() {
    return Config::buildSwitches.isReleaseApp;
}
inline bool IsDebugApp() {
    return Config::buildSwitches.isDebugApp;
}
inline bool IsDebugBuild() {
    return Config::buildSwitches.isDebugBuild;
}
inline bool IsEnableIAB() {
    return Config::buildSwitches.isEnableIAB;
}

// ---- The server's clock: the time of the last answer plus the real time since. All date-times are local.

void SetServerDateTime(Runtime::DateTime now);
Runtime::DateTime DateTimeNow();
inline bool IsPastDateTime(Runtime::DateTime time) {
    return DateTimeNow() > time;
}
// Whether it falls on the server's present day, which is Japan's.
bool IsToday(Runtime::DateTime time);

std::int64_t DateTimeToUnixTime(Runtime::DateTime time);
inline std::int64_t UnixTimeNow() {
    return DateTimeToUnixTime(DateTimeNow());
}

// Seconds from now until then, negative when past. They stop at ±2,147,483,647.
int LastSeconds(std::int64_t unixTime);
inline int LastSeconds(Runtime::DateTime time) {
    return LastSeconds(DateTimeToUnixTime(time));
}

inline std::string StringNow() {
    return DateTimeNow().ToString("yyyy/MM/dd HH:mm:ss");
}
inline std::string StringNowDate() {
    return DateTimeNow().ToString("yyyy/MM/dd 00:00:00");
}
// Whether the first of two such texts is the later; `same` when they are equal.
inline bool CompareByString(std::string_view date1, std::string_view date2, bool same) {
    return date1 == date2 ? same : date1 > date2;
}

// ---- Names

// The filter of the name fields: the character, or 0 for a mark, a sign of U+26xx or one beyond the basic plane.
char32_t ValidateInput(std::string_view text, int charIndex, char32_t addedChar);
// Without those characters, blanks and line breaks.
std::string InputStringValidate(std::string_view text);
// Whether something is left then, and every character of it stands alone.
bool IsInputStringValidate(std::string_view text);

// ---- The support form

std::vector<std::pair<std::string, std::string>> QAndAParam();
// The same as a query, without the "?".
std::string QAndAParamStr();

}  // namespace Zd::Common::Util
