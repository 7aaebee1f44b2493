#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/PartTrack.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

/// A named animation: how long one pass lasts, whether it repeats, the tracks that move parts and
/// the events that call methods by name along the way.
struct AnimationClipData {
    std::string Name;
    /// Seconds of one pass; 0 gives a pose that completes as soon as time moves.
    float Duration = 0;
    /// The clip's own choice; a player may override it when it plays the clip.
    bool Loop = false;
    std::vector<PartTrack> Tracks;
    /// Sorted by time (equal times keep their listing order).
    std::vector<AnimationEvent> Events;
};

/// Reads {"name", "duration", "loop", "tracks": [PartTrack...], "events": [AnimationEvent...]}.
/// Throws std::invalid_argument for a negative duration or an event outside 0..duration.
void from_json(const nlohmann::json& json, AnimationClipData& clip);

} // namespace engine
