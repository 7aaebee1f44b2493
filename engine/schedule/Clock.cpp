/*
 * Supplies the current moment, either the fixed one or the system clock's. The offset is computed
 * from the same reading as the instant, so the two agree even around a daylight saving change.
 */
#include "engine/schedule/Clock.h"

#include "engine/log/Log.h"

#include <ctime>

namespace engine {

DateTime Clock::Now() const {
    if (_fixedNow) return *_fixedNow;
    auto now = std::chrono::system_clock::now();
    return DateTime{std::chrono::floor<DateTime::Ticks>(now), LocalOffsetMinutes(now)};
}

void Clock::SetFixedNow(DateTime moment) { _fixedNow = moment; }

void Clock::ClearFixedNow() { _fixedNow.reset(); }

int Clock::LocalOffsetMinutes(std::chrono::system_clock::time_point utc) {
    // localtime_r need not notice a changed TZ on its own; tzset makes it.
    ::tzset();
    std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        Log::Warning("Could not tell the local time zone's offset; using UTC");
        return 0;
    }
    // tm_gmtoff is in seconds east of UTC, so 3600 gives 60; leftover seconds are dropped.
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace engine
