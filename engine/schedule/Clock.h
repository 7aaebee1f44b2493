#pragma once

#include "engine/schedule/DateTime.h"

#include <chrono>
#include <optional>

namespace engine {

/// The wall clock with the player's local offset from UTC, for dates the game records (last
/// visit, daily rewards). Frame timing does not come from here. Tests fix what "now" is.
class Clock {
public:
    /// The fixed moment when one is set; else the system clock's now, to 100 ns, with the local
    /// offset in effect at that instant.
    DateTime Now() const;
    /// From now on Now() returns `moment`, offset included, until ClearFixedNow.
    void SetFixedNow(DateTime moment);
    /// Back to the system clock.
    void ClearFixedNow();

    /// The local offset from UTC at `utc`, in minutes, from the time zone the process runs in
    /// (TZ, else the system's).
    static int LocalOffsetMinutes(std::chrono::system_clock::time_point utc);

private:
    std::optional<DateTime> _fixedNow;
};

} // namespace engine
