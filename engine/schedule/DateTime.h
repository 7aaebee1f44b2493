#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment as the player's clock showed it: the instant in UTC, kept to 100 ns, plus the local
/// offset from UTC that applied.
struct DateTime {
    /// 100 ns, the finest step the text form keeps.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    std::chrono::sys_time<Ticks> Utc{};
    /// Local time minus UTC, in minutes (+60 for UTC+01:00).
    int OffsetMinutes = 0;

    /// The local date-time with seven fractional digits and the offset, for example
    /// "2026-11-01T09:30:15.1234567+01:00" (years 1 to 9999 round-trip).
    std::string ToIso8601() const;
    /// Reads text of exactly that form back; a "Z" in place of the offset means +00:00.
    /// nullopt when the text has another shape or names no real date, time or offset.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    /// Same instant and same offset.
    bool operator==(const DateTime&) const = default;
};

} // namespace engine
