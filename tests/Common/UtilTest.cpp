/*
 * Checks the conversions from Japan's server time to the device's zone, the texts and countdowns
 * made from times, and the cleaning and escaping of user text. Server time and time zone are
 * global state: the fixture starts each clock test in UTC, and a test sets the server time before
 * it asks for anything relative to now.
 */
#include "Common/Util.h"

#include "Common/AppParmanentData.h"
#include "Common/CountdownTimer.h"
#include "Common/DateTimeExtension.h"
#include "Common/DateTimeUtil.h"
#include "Platform/Device.h"
#include "Platform/Preferences.h"
#include "Runtime/Clock.h"
#include "Runtime/Provided.h"
#include "Support/SchedulerTest.h"

namespace Zd::Common {
namespace {

using namespace DateTimeExtension;
using namespace DateTimeUtil;
using Runtime::Clock::SetTimeZone;

struct ServerClockTest : Testing::SchedulerTest {
    ServerClockTest() { SetTimeZone("UTC"); }
    ~ServerClockTest() override { SetTimeZone(""); }
};

TEST_F(ServerClockTest, ServerValuesAreJapanTime) {
    // Japan is nine hours ahead, so 09:30 there is 00:30 in UTC, and its midnight is 15:00 the day
    // before.
    EXPECT_EQ(LongDateTime2DateTime(20200401093000), DateTime(2020, 4, 1, 0, 30));
    EXPECT_EQ(IntDate2DateTime(20200401), DateTime(2020, 3, 31, 15));
    EXPECT_EQ(String2DateTime("2020-04-01 09:30"), DateTime(2020, 4, 1, 0, 30));
    // Taking nine hours off would lead before year 1, so the result stops at the lowest value.
    EXPECT_EQ(LongDateTime2DateTime(10101000001), DateTime::MinValue());
    EXPECT_EQ(IntDate2DateTime(-5), DateTime::MinValue());
    EXPECT_EQ(LongDateTime2DateTime(99991231000000), DateTime::MaxValue());
    EXPECT_EQ(IntDate2DateTime(99991231), DateTime(9999, 12, 31));
    EXPECT_THROW(LongDateTime2DateTime(20200401240000), Runtime::OutOfRangeError);
    EXPECT_THROW(String2DateTime("2020/04/01"), Runtime::InvalidOperationError);

    // Half an hour before the clocks went forward there.
    SetTimeZone("America/Los_Angeles");
    // 18:30 in Japan is 09:30 UTC and, eight hours behind, 01:30; with the summer offset of seven
    // it would come out as 02:30.
    EXPECT_EQ(LongDateTime2DateTime(20200308183000), DateTime(2020, 3, 8, 1, 30));
}

TEST_F(ServerClockTest, TodayIsJapansAndTheLastDateLiesAheadInEveryZone) {
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        SetTimeZone(zone);
        Util::SetServerDateTime(LongDateTime2DateTime(20200401235959));
        EXPECT_TRUE(Util::IsToday(IntDate2DateTime(20200401)));
        EXPECT_FALSE(Util::IsToday(IntDate2DateTime(20200402)));
        // From one second before midnight, ninety steps lead into the next day.
        Step(90);
        EXPECT_FALSE(Util::IsToday(IntDate2DateTime(20200401)));
        EXPECT_TRUE(Util::IsToday(IntDate2DateTime(20200402)));

        EXPECT_EQ(Util::LastSeconds(LongDateTime2DateTime(20200402000100)), 60);
        // Spans too long for an int stop at the same number on both sides, which is one above the
        // lowest int.
        EXPECT_EQ(Util::LastSeconds(DateTime::MaxValue()), 2147483647);
        EXPECT_EQ(Util::LastSeconds(DateTime::MinValue()), -2147483647);
    }
}

TEST_F(ServerClockTest, PeriodAndElapsedTexts) {
    const DateTime monday(2020, 12, 21);
    Util::SetServerDateTime(monday);
    // A period's end at midnight is shown as the minute before. A span drops its seconds, so 3599
    // is 0:59, and 604799 seconds, one short of seven days, count as six.
    const std::pair<std::string, std::string> cases[] = {
        {FormatPtPeriodAndWeek(monday, true), "12/20(日)23:59"},
        {FormatPtHistory(LastMonday(monday.AddHours(-1))), "2020/12/14 23:00:00"},
        {FormatPtPeriod(LastMonday(monday)), "12/21 0:00"},
        {LimitByDayNow(59), "0:01未満"},
        {LimitByDayNow(3599), "0:59"},
        {LimitByDayNow(3660), "1:01"},
        {LimitByDayNow(monday.AddDays(1)), "1日"},
        {LastLoginedDateTimeStr(monday), "1分前"},
        {LastLoginedDateTimeStr(monday.AddSeconds(-604799)), "6日前"},
        {LastLoginedDateTimeStr(monday.AddDays(-7)), "7日以上"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(ServerClockTest, ACountdownEndsASecondAfterOne) {
    std::string seen;
    const auto follow = [&](int seconds) {
        return CountdownTimer::CreateCountdownTimer(seconds).Subscribe([&](int left) { seen += std::to_string(left); },
                                                                       [&] { seen += "."; });
    };
    const auto over = follow(0);
    const auto running = follow(2);
    EXPECT_EQ(seen, ".2");
    // No 0 is sent: after the 1 comes a further second and then the end.
    Step(119);
    EXPECT_EQ(seen, ".21");
    Step(200);
    EXPECT_EQ(seen, ".21.");
}

TEST(Util, CleansNames) {
    // Only the three letters stay; spaces, signs, the accent, the line break and invisible
    // characters go.
    EXPECT_EQ(Util::InputStringValidate("\uFEFF ピ\u3000ボ☀😀e\u0301\n\u200B"), "ピボe");
    EXPECT_TRUE(Util::IsInputStringValidate("ピボ"));
    EXPECT_FALSE(Util::IsInputStringValidate("\u3000\u3000"));
    EXPECT_FALSE(Util::IsInputStringValidate("\u1100\u1161"));  // Two letters that join into one syllable.
}

TEST(Util, EscapesTheSupportFormsQuery) {
    const Runtime::Provision<Platform::Preferences> store;
    const Runtime::Provision<Platform::Device> device;
    device->model = "A b*+&";
    AppParmanentData::playerId = 12;
    // A space becomes %20, not a plus, and `info` is a JSON object escaped as a whole.
    EXPECT_EQ(Util::QAndAParamStr(),
              "player_id=12&app_version=Ver%201.6.0&os=&platform=android&model=A%20b%2A%2B%26&info=%7B%22player_id%22%"
              "3A12%7D");
}

}  // namespace
}  // namespace Zd::Common
