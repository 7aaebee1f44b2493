#include "engine/schedule/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace engine;
using namespace std::chrono;

namespace {

/// Runs the test in the time zone `zone` and restores the process's own afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_old) ::setenv("TZ", _old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

} // namespace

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
    auto before = floor<DateTime::Ticks>(system_clock::now());
    DateTime now = clock.Now();
    auto after = system_clock::now();
    EXPECT_GE(now.Utc, before);
    EXPECT_LE(now.Utc, after);
    EXPECT_EQ(now.OffsetMinutes, 180);
}

TEST(Clock, LocalOffsetFollowsDaylightSavingTime) {
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(Clock::LocalOffsetMinutes(sys_days{2026y / 1 / 15}), 60);
    EXPECT_EQ(Clock::LocalOffsetMinutes(sys_days{2026y / 7 / 15}), 120);
}
