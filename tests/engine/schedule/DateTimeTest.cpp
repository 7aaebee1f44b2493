/*
 * Checks the text form of a moment in both directions: a UTC time plus an offset in minutes is
 * written as local time with seven fraction digits, and the same shape is read back. Formatting is
 * checked against fixed strings; the round trip then relies on it, since it feeds the parser the
 * formatter's output.
 */
#include "engine/schedule/DateTime.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace std::chrono;

namespace {

// The time is given in UTC and the offset does not shift it: 8h with offset 60 is 08:00 UTC, shown
// as 09:00.
DateTime At(year_month_day date, hours h, minutes m, seconds s, std::int64_t ticks, int offsetMinutes) {
    return DateTime{sys_days{date} + h + m + s + DateTime::Ticks{ticks}, offsetMinutes};
}

} // namespace

TEST(DateTime, FormatsTheLocalTimeWithSevenDigitsAndTheOffset) {
    struct Case {
        DateTime Moment;
        const char* Expected;
    };
    // The offset may move the date: 02:00 UTC on 1 January 2026 with -300 minutes is 21:00 on 31
    // December 2025. The 1969 row lies one tick before the epoch, where the count is negative and
    // rounding towards zero would give a wrong second.
    const Case cases[] = {
        {At(2026y / 11 / 1, 8h, 30min, 15s, 1234567, 60), "2026-11-01T09:30:15.1234567+01:00"},
        {At(2026y / 1 / 1, 2h, 0min, 0s, 0, -300), "2025-12-31T21:00:00.0000000-05:00"},
        {At(2026y / 3 / 1, 0h, 0min, 0s, 5, 0), "2026-03-01T00:00:00.0000005+00:00"},
        {At(2024y / 2 / 29, 17h, 40min, 0s, 9999999, 330), "2024-02-29T23:10:00.9999999+05:30"},
        {At(2020y / 6 / 30, 23h, 0min, 0s, 0, -570), "2020-06-30T13:30:00.0000000-09:30"},
        {At(1969y / 12 / 31, 23h, 59min, 59s, 9999999, 0), "1969-12-31T23:59:59.9999999+00:00"},
        {At(1y / 1 / 1, 0h, 0min, 0s, 0, 0), "0001-01-01T00:00:00.0000000+00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Moment.ToIso8601(), c.Expected);
}

TEST(DateTime, ParsesItsOwnTextBackToTheSameMoment) {
    // In the last row 09:59:59.9999999 UTC plus 14 hours is 23:59:59.9999999 local, the last tick
    // a four-digit year can show.
    const DateTime moments[] = {
        At(2026y / 11 / 1, 8h, 30min, 15s, 1234567, 60),
        At(2026y / 1 / 1, 2h, 0min, 0s, 1, -300),
        At(1969y / 12 / 31, 23h, 59min, 59s, 9999999, 840),
        At(9999y / 12 / 31, 9h, 59min, 59s, 9999999, 14 * 60),
    };
    for (const DateTime& moment : moments) {
        auto parsed = DateTime::ParseIso8601(moment.ToIso8601());
        ASSERT_TRUE(parsed.has_value()) << moment.ToIso8601();
        EXPECT_EQ(*parsed, moment) << moment.ToIso8601();
    }
}

TEST(DateTime, ParsesZAsUtc) {
    EXPECT_EQ(DateTime::ParseIso8601("2026-11-01T08:30:15.1234567Z"), At(2026y / 11 / 1, 8h, 30min, 15s, 1234567, 0));
}

TEST(DateTime, RejectsTextOfAnotherShapeOrAnImpossibleMoment) {
    // Near misses around the accepted form, among them six or eight fraction digits, a sign where
    // a year digit belongs, 29 February outside a leap year, and an offset one minute beyond the
    // 14:00 accepted above.
    const char* invalid[] = {
        "",
        "garbage",
        "2026-11-01T09:30:15.1234567",
        "2026-11-01T09:30:15+01:00",
        "2026-11-01T09:30:15.123456+01:00",
        "2026-11-01T09:30:15.12345678+01:00",
        "2026-11-01 09:30:15.1234567+01:00",
        "2026-11-01T09:30:15.1234567+0100",
        "2026-11-01T09:30:15.1234567+01:00 ",
        "2026-11-01T09:30:15.1234567 01:00",
        "2026-1a-01T09:30:15.1234567+01:00",
        "-026-11-01T09:30:15.1234567+01:00",
        "0000-01-01T00:00:00.0000000+00:00",
        "2026-13-01T09:30:15.1234567+01:00",
        "2026-00-01T09:30:15.1234567+01:00",
        "2026-02-29T09:30:15.1234567+01:00",
        "2026-04-31T09:30:15.1234567+01:00",
        "2026-11-01T24:00:00.0000000+01:00",
        "2026-11-01T09:60:15.1234567+01:00",
        "2026-11-01T09:30:60.1234567+01:00",
        "2026-11-01T09:30:15.1234567+14:01",
        "2026-11-01T09:30:15.1234567+01:60",
        "2026-11-01T09:30:15.1234567z",
    };
    for (const char* text : invalid) EXPECT_EQ(DateTime::ParseIso8601(text), std::nullopt) << "'" << text << "'";
}
