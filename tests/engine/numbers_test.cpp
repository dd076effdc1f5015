/*
 * Checks the base helpers for numbers, formatting, random draws, UTF-8 and dates at the edges of
 * their ranges, mostly by comparing exact results.
 */
#include "engine/base/numbers.h"

#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "support/sandbox.h"

namespace {

TEST(Numbers, HalvesGoToTheEvenNeighbourAndConversionsSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // 0.125 is exact in binary, so this is a true tie and goes to the even 0.12.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Numbers, GeneralFormKeepsFifteenOrSevenDigits) {
    // The sum is slightly above 0.3, which shows only beyond 15 digits.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(1e15), "1E+15");
    EXPECT_EQ(NumberText(0.00001), "1E-05");
    EXPECT_EQ(NumberText(1.0f / 3), "0.3333333");
    EXPECT_EQ(NumberText(-0.0), "0");
}

TEST(Format, FillsEveryKindOfPlaceholder) {
    EXPECT_EQ(Format("{1} {0:N0} {0:n0}", -1234567.5, "gold"), "gold -1,234,568 -1,234,568");
    // Here halves go away from zero, unlike in RoundToInt: 0.5 gives 1. A result of zero loses its
    // minus sign, and 999.5 gets its comma after rounding.
    EXPECT_EQ(Format("{0:F2} {1:f0} {2:F0} {3:N0} {4:F2}", 2.675, -0.4, 0.5, 999.5, 0), "2.68 0 1 1,000 0.00");
    EXPECT_EQ(Format("{0:D2}:{1:d} {2:S} {2:N0} {{x}}", 5, 7, "1234"), "05:7 1234 1234 {x}");
    // Braces inside an argument are not filled in again.
    EXPECT_EQ(Format("{0:d2} {0:D} {1:s} {1:S} {2:s}", 123, 1.5, "a{0}b"), "123 123 1.5 1.5 a{0}b");
    // A placeholder without an argument stays as written and is logged.
    EXPECT_EQ(Format("{1}", 0), "{1}");
    EXPECT_NE(TakeLoggedErrors(), "");
}

TEST(Random, WholeDrawsExcludeTheTop) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // A draw of exactly 1 would reach 10, so whole numbers have to be held below the top.
    Random::Script([] { return 1.0; });
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Double(0, 10), 10);
}

TEST(Strings, Utf8RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé梦🐈")), "aé梦🐈");
    // The cut-off sequence becomes one replacement character, the z after it survives, and the
    // stray byte becomes another.
    EXPECT_EQ(DecodeUtf8("\xE6\xA2z\x80"), U"\uFFFDz\uFFFD");
}

TEST(Clock, CalendarRoundTripsAndRefusesImpossibleDates) {
    // 2032 is a leap year, so two seconds lead to 29 February, 00:00:01.
    const CalendarTime time = (*DateTime::ParseIso("2032-02-28T23:59:59") + TimeSpan::FromSeconds(2)).Calendar();
    EXPECT_EQ(std::tuple(time.month, time.day, time.hour, time.second), std::tuple(2, 29, 0, 1));
    EXPECT_EQ(Sandbox::StartTime().DayOfWeek(), 2);
    EXPECT_FALSE(DateTime::ParseIso("2030-02-29T00:00:00"));
}

}  // namespace
