/*
 * Compares formatting, dates, time zones, random numbers, strings and file names with written-out
 * results, chiefly at the edges of rounding, ranges and calendars. The time zone and the random
 * generators are shared state, so their tests set them first.
 */
#include <gmock/gmock.h>

#include <set>

#include "Runtime/Clock.h"
#include "Runtime/Files.h"
#include "Runtime/Random.h"
#include "Runtime/Strings.h"

namespace Runtime {
namespace {

TEST(Format, WritesEachPattern) {
    // Halves round away from zero: 2.5 gives 3 and 999.5 gives 1,000, while -0.4 becomes 0 without
    // a sign. INT64_MIN has no positive counterpart, so it cannot simply be negated for its
    // digits. Groups fill from the right, which leaves the blanks of the empty ones before 12
    // 3456. Text from an argument is not expanded again: "{0}" stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:#,0} {1:#,0} {2:#,0}", 0, 999, -1234567), "0 999 -1,234,567"},
        {Format("{0:N0}", INT64_MIN), "-9,223,372,036,854,775,808"},
        {Format("[{0:#,#}][{1:#,#}]", 0, 1000), "[][1,000]"},
        {Format("{0:D2}:{1:0000}:{1:00}:{2:X4}", 5, 123, 0xe9), "05:0123:123:00E9"},
        {Format("{0:#### #### #### ####}", 1234567890123456), "1234 5678 9012 3456"},
        {Format("{0:#### #### #### ####}", 123456), "  12 3456"},
        {Format("{0:#,0} {1:#,0} {2:#,0}", 2.5f, 999.5, -0.4), "3 1,000 0"},
        {Format("{0:0.#} {1:0.#} {2:#,0.###} {3:F2}", 1.45f, 2.0f, 1234.5, 0.005), "1.5 2 1,234.5 0.01"},
        {Format("{0} {1} {2} {3}", 0.1f * 3, 15.0f, true, DayOfWeek::Friday), "0.3 15 True Friday"},
        {Format("{{{1}}} {0:yyyy年M月d日}", DateTime(2020, 4, 1), "{0}"), "{{0}} 2020年4月1日"},
        {DateTime(987, 12, 20, 3, 4, 5).ToString("yyyy/MM/dd({0})H:mm:ss"), "0987/12/20({0})3:04:05"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    for (const char* broken : {"{1}", "{0", "}", "{a}"}) EXPECT_THROW(Format(broken, 1), FormatError) << broken;
}

TEST(DateTime, KnowsTheCalendarAndItsEnds) {
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime(2020, 12, 20).DayOfWeek(), DayOfWeek::Sunday);
    // February has no 31st, so the day falls back to the last one, the 29th in 2020.
    EXPECT_EQ(DateTime(2019, 12, 31, 5).AddMonths(2), DateTime(2020, 2, 29, 5));
    // 2100 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_THROW(DateTime(2100, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime().AddSeconds(-1), OutOfRangeError);
    EXPECT_EQ(DateTime::TryParseExact("2020-04-01 09:30", "yyyy-MM-dd HH:mm"), DateTime(2020, 4, 1, 9, 30));
    EXPECT_FALSE(DateTime::TryParseExact("2020-13-01", "yyyy-MM-dd"));
}

TEST(Clock, FollowsDaylightSavingAndSaturates) {
    Clock::SetTimeZone("America/Los_Angeles");
    // Los Angeles is 8 hours behind UTC in January and 7 in July.
    EXPECT_EQ(Clock::ToLocal(DateTime(2020, 1, 1, 8)), DateTime(2020, 1, 1));
    EXPECT_EQ(Clock::ToUniversal(DateTime(2020, 7, 1)), DateTime(2020, 7, 1, 7));
    // The shift would lead past the ends of the calendar, so both ends stay where they are.
    EXPECT_EQ(Clock::ToLocal(DateTime::MinValue()), DateTime::MinValue());
    EXPECT_EQ(Clock::ToUniversal(DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_THROW(Clock::SetTimeZone("Nowhere/Town"), ArgumentError);
    Clock::SetTimeZone("");
}

TEST(Random, LeavesOutTheUpperBoundAndKeepsSceneryApart) {
    Random::Seed(7);
    const float first = Random::Game().Value();
    Random::Seed(7);
    std::set<int> seen;
    // Drawing scenery between the two equal seeds must not move the game's own sequence. A hundred
    // draws are ample to meet all three values.
    for (int i = 0; i < 100; ++i) seen.insert(Random::Scenery().Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Game().Value(), first);
}

TEST(Strings, SplitParseAndCount) {
    EXPECT_THAT(Split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    // The ideographic space U+3000 is trimmed like any other blank.
    EXPECT_EQ(Trim("\u3000 あ い\n"), "あ い");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than an int can hold.
    for (const char* bad : {"", "1x", "1.5", "2147483648", "+-1"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    // か and its combining mark count as one, as does the emoji, so with the a there are 3.
    EXPECT_EQ(CountTextElements("か\u3099😀a"), 3);
}

TEST(Files, OnlyOnePlainSegmentPasses) {
    // Two dots are refused only as the whole name.
    EXPECT_TRUE(IsPlainSegment("a..b.png"));
    for (const char* bad : {"", ".", "..", "a/b", "/a", "a\\b", "a\n"}) EXPECT_FALSE(IsPlainSegment(bad)) << bad;
}

}  // namespace
}  // namespace Runtime
