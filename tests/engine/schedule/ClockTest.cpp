/*
 * Checks the clock's two sources of time, a moment fixed by the caller and the system clock, and
 * the offset the process's time zone gives.
 */
#include "engine/schedule/Clock.h"

#include "engine/schedule/ScopedTimeZone.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono;

TEST(Clock, ReturnsTheFixedMomentUntilCleared) {
    Clock clock;
    DateTime fixed{sys_days{2026y / 11 / 1} + 8h + DateTime::Ticks{1234567}, 60};
    clock.SetFixedNow(fixed);
    EXPECT_EQ(clock.Now(), fixed);
    EXPECT_EQ(clock.Now().ToIso8601(), "2026-11-01T09:00:00.1234567+01:00");
    clock.ClearFixedNow();
    EXPECT_NE(clock.Now(), fixed);
}

TEST(Clock, NowIsTheSystemTimeWithTheLocalOffset) {
    ScopedTimeZone zone("UTC-3"); // POSIX zone names count west of UTC: this one is UTC+03:00
    Clock clock;
    // Cut to whole ticks because a moment holds no finer digits; an uncut reading could be later
    // than the `now` taken just after it.
    auto before = floor<DateTime::Ticks>(system_clock::now());
    DateTime now = clock.Now();
    auto after = system_clock::now();
    EXPECT_GE(now.Utc, before);
    EXPECT_LE(now.Utc, after);
    EXPECT_EQ(now.OffsetMinutes, 180);
}

TEST(Clock, LocalOffsetFollowsDaylightSavingTime) {
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // January is in winter time, one hour ahead of UTC, and July in summer time, two hours ahead.
    EXPECT_EQ(Clock::LocalOffsetMinutes(sys_days{2026y / 1 / 15}), 60);
    EXPECT_EQ(Clock::LocalOffsetMinutes(sys_days{2026y / 7 / 15}), 120);
}
