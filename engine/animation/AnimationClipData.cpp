/*
 * Reads a clip from JSON, then rejects bad times and sorts the events, so a clip that loads
 * without throwing has its events within 0..Duration in ascending time.
 */
#include "engine/animation/AnimationClipData.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void from_json(const nlohmann::json& json, AnimationClipData& clip) {
    clip.Name = json.value("name", clip.Name);
    clip.Duration = json.value("duration", clip.Duration);
    clip.Loop = json.value("loop", clip.Loop);
    clip.Tracks = json.value("tracks", std::vector<PartTrack>{});
    clip.Events = json.value("events", std::vector<AnimationEvent>{});
    if (clip.Duration < 0) throw std::invalid_argument(fmt::format("clip \"{}\" has a negative duration", clip.Name));
    // Both ends are allowed: in a clip of 1 s, events at 0 and 1 pass and one at 1.01 throws.
    for (const AnimationEvent& event : clip.Events)
        if (event.Time < 0 || event.Time > clip.Duration)
            throw std::invalid_argument(fmt::format("clip \"{}\" has event \"{}\" at {:.7g} s, outside 0..{:.7g} s",
                                                    clip.Name, event.Method, event.Time, clip.Duration));
    // Events listed as A at 0.5, B at 0.2, C at 0.5 end up as B, A, C.
    std::stable_sort(clip.Events.begin(), clip.Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

} // namespace engine
