#pragma once

#include "engine/schedule/DateTime.h"

#include <optional>
#include <string>

/// The text form of a saved time stamp: one JSON string value, quotes included, holding the local
/// date and time in ISO 8601 with "T", a fraction of one to seven digits without trailing zeros (none
/// when it is zero) and the local offset ("+01:00"; "+00:00" for UTC), for example
/// "\"2026-11-01T09:30:15.1234567+01:00\"".
class StampText {
public:
    /// The stamp text of `moment`.
    static std::string Write(const engine::DateTime& moment);
    /// The moment a stamp text holds; nullopt when `text` is not one (not JSON, not a string, not a
    /// date and time with an offset). Also reads a fraction written with all seven digits.
    static std::optional<engine::DateTime> Read(const std::string& text);
};
