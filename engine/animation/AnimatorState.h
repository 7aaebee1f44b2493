#pragma once

#include "engine/animation/AnimationClipData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

/// One state of an AnimatorController: what plays while the animator is in it and where it goes
/// by itself when that ends.
struct AnimatorState {
    std::string Name;
    /// A clip of the ClipPlayer on the animator's object, played on entry; empty for none.
    std::string Clip;
    /// A clip the animator plays itself on its own object's transform and its children's (tracks
    /// name a child, or nothing for the object itself); none for a state that moves nothing.
    std::optional<AnimationClipData> Motion;
    /// The state entered when the state's clip or motion ends a pass; empty stays.
    std::string Next;
};

/// Reads {"name", "clip", "motion": AnimationClipData, "next"}; the motion's name defaults to the
/// state's. Throws std::invalid_argument when a state has both a clip and a motion.
void from_json(const nlohmann::json& json, AnimatorState& state);

} // namespace engine
