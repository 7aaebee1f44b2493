#pragma once

#include "engine/platform/TouchEvent.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {

/// Writes the touches of a run to a touch file as they come (RecordedTouch lines), so a run that
/// is cut short still leaves what it recorded. A headless recording replays exactly.
class TouchRecorder {
public:
    /// Starts the file afresh; nullopt, with an error naming the file, when it cannot be written.
    static std::optional<TouchRecorder> Open(const std::filesystem::path& file);

    /// Writes `touches` as the touches of `frame`. A failed write is logged once; the run goes on.
    void Record(std::int64_t frame, const std::vector<TouchEvent>& touches);

private:
    TouchRecorder(std::filesystem::path file, std::ofstream out) : _file(std::move(file)), _out(std::move(out)) {}

    std::filesystem::path _file;
    std::ofstream _out;
    bool _failed = false;
};

} // namespace engine
