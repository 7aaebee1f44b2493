#pragma once

#include "engine/platform/TouchEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One touch of a recorded run and the frame it came in, as one line of a touch file:
/// {"frame":N,"finger":F,"phase":"began"|"moved"|"ended"|"canceled","x":X,"y":Y}, with x and y in
/// screen pixels from the top-left corner and frames counted from 0 at start-up.
struct RecordedTouch {
    std::int64_t Frame = 0;
    TouchEvent Touch;

    /// The line, without its line break.
    std::string ToLine() const;
    /// Reads one line back; nullopt, with `why` saying what is wrong, for text that is not one JSON
    /// object, a missing or mistyped member, a negative frame or finger, or an unknown phase.
    static std::optional<RecordedTouch> FromLine(std::string_view line, std::string& why);

    bool operator==(const RecordedTouch&) const = default;
};

} // namespace engine
