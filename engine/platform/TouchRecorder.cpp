#include "engine/platform/TouchRecorder.h"

#include "engine/log/Log.h"
#include "engine/platform/RecordedTouch.h"

namespace engine {

std::optional<TouchRecorder> TouchRecorder::Open(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::ErrorF("The record file {} cannot be written", file.string());
        return std::nullopt;
    }
    return TouchRecorder(file, std::move(out));
}

void TouchRecorder::Record(std::int64_t frame, const std::vector<TouchEvent>& touches) {
    if (touches.empty() || _failed) return;
    for (const TouchEvent& touch : touches)
        if (touch.Phase != TouchPhase::Stationary) _out << RecordedTouch{frame, touch}.ToLine() << '\n';
    // Touches are rare next to frames: flushing each batch keeps a recording whole when the run dies.
    _out.flush();
    if (!_out) {
        _failed = true;
        Log::ErrorF("The record file {} could not be written; the rest of the run is not recorded", _file.string());
    }
}

} // namespace engine
