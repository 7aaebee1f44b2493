#pragma once

#include "engine/platform/RecordedTouch.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Touches to replay, read from a touch file (one RecordedTouch line each, frames never going back;
/// blank lines are skipped). The whole file is checked before the run starts, so a bad one stops
/// the program before its first frame instead of part of the way through.
class TouchScript {
public:
    explicit TouchScript(std::vector<RecordedTouch> touches) : _touches(std::move(touches)) {}

    /// The file's touches; nullopt, with `error` naming the file (and the line, counted from 1),
    /// when it cannot be read, a line cannot be read as a touch, or a frame comes before the one
    /// of the line above.
    static std::optional<TouchScript> Read(const std::filesystem::path& file, std::string& error);

    /// Appends the touches of `frame` to `touches`, in file order. Frames are asked for in rising
    /// order; touches of frames already passed are dropped.
    void TakeFrame(std::int64_t frame, std::vector<TouchEvent>& touches);

private:
    std::vector<RecordedTouch> _touches;
    std::size_t _next = 0;
};

} // namespace engine
