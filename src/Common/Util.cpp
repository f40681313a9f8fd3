/*
 * Keeps time by the server, cleans typed names and builds the support form's query.
 * SetServerDateTime stores the server's time together with a real-time reading, and DateTimeNow
 * adds what has passed since, so it has to be called before "now" means anything. IsToday and
 * LastSeconds rest on that. Names go through IsRejected twice, for each character typed and again
 * for the whole text.
 */
#include "Common/Util.h"

#include <algorithm>
#include <limits>

#include "Common/AppParmanentData.h"
#include "Common/DateTimeUtil.h"
#include "Config/Constants.h"
#include "Corvane/Json.h"
#include "Platform/Device.h"
#include "Platform/Http/Url.h"
#include "Runtime/Clock.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Zd::Common::Util {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

// Trimmed from the ends only. U+200B and U+FEFF have no width, so a player would not see them
// there.
constexpr std::u32string_view WhiteSpaceDelimiters =
    U"\t\n\v\f\r \u00A0\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u200B\u3000\uFEFF";

float RealSeconds() {
    return static_cast<float>(Runtime::Time::Real());
}

// A character needs surrogates when it does not fit one UTF-16 unit. The last test takes U+2600 to
// U+26FF: 0x2606 / 256 is 0x26. Zero is refused because ValidateInput returns it for "no
// character".
bool IsRejected(char32_t c) {
    const bool needsSurrogates = c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF);
    return c == 0 || needsSurrogates || Runtime::IsMark(c) || c / 256 == 0x26;
}

// Decodes first, so that the predicate sees whole characters and not the single bytes of UTF-8.
template <class Predicate>
std::string Without(std::string_view text, Predicate isDropped) {
    std::u32string characters = Runtime::DecodeUtf8(text);
    std::erase_if(characters, isDropped);
    return Runtime::EncodeUtf8(characters);
}

}  // namespace

// The two values belong together: a new time with an old reading would count the elapsed seconds
// twice.
void SetServerDateTime(DateTime now) {
    AppParmanentData::serverDatetime = now;
    AppParmanentData::serverDatetimeOffsetSeconds = RealSeconds();
}

DateTime DateTimeNow() {
    const float elapsed = RealSeconds() - AppParmanentData::serverDatetimeOffsetSeconds;
    return AppParmanentData::serverDatetime.AddSaturating(TimeSpan::FromSeconds(elapsed));
}

bool IsToday(DateTime time) {
    return DateTimeUtil::JapanDate(time) == DateTimeUtil::JapanDate(DateTimeNow());
}

std::int64_t DateTimeToUnixTime(DateTime time) {
    // Date-times are local and the epoch is universal. Without the conversion the result would be
    // off by the zone, 32,400 seconds in Japan.
    return (Runtime::Clock::ToUniversal(time) - DateTime::UnixEpoch()).TotalMilliseconds() / TimeSpan::second;
}

int LastSeconds(std::int64_t unixTime) {
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    const std::int64_t now = UnixTimeNow();
    // Clamps before it subtracts, so the difference fits an int: a time 3,000,000,000 seconds
    // ahead gives 2,147,483,647, and one a minute ago gives -60.
    return static_cast<int>(std::clamp(unixTime, now - most, now + most) - now);
}

char32_t ValidateInput(std::string_view, int, char32_t addedChar) {
    return IsRejected(addedChar) ? 0 : addedChar;
}

std::string InputStringValidate(std::string_view text) {
    // Rejected characters go first, so that a blank behind one of them comes to the end and is
    // trimmed. Within the text only the four blanks named here are removed: " A B " becomes "AB".
    return Without(Runtime::Trim(Without(text, IsRejected), WhiteSpaceDelimiters),
                   [](char32_t c) { return c == U'\u3000' || c == ' ' || c == '\r' || c == '\n'; });
}

bool IsInputStringValidate(std::string_view text) {
    const std::string cleaned = InputStringValidate(text);
    // A text element made of several UTF-16 units leaves fewer elements than units, and the name
    // fails. "ab" has two of each and passes.
    return !cleaned.empty() && Runtime::CountTextElements(cleaned) >= std::ssize(Runtime::ToUtf16(cleaned));
}

std::vector<std::pair<std::string, std::string>> QAndAParam() {
    namespace Json = Corvane::Conversion::Json;
    const auto& device = Runtime::Provided<Platform::Device>();
    const std::int64_t playerId = AppParmanentData::playerId;
    return {
        {"player_id", std::to_string(playerId)},
        {"app_version", Runtime::Format("Ver {0}", Config::Constants::version)},
        {"os", device.operatingSystem},
        {"platform", "android"},
        {"model", device.model},
        {"info", Json::Encode(Json::Dictionary{{"player_id", playerId}})},
    };
}

std::string QAndAParamStr() {
    std::vector<std::string> pairs;
    // Only the values are escaped; the keys are fixed plain words.
    for (const auto& [key, value] : QAndAParam()) pairs.push_back(key + "=" + Platform::EscapeUrl(value));
    return Runtime::Join("&", pairs);
}

}  // namespace Zd::Common::Util
