#pragma once

#include "engine/animation/AnimationClipData.h"
#include "engine/animation/SpriteRig.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

/// A data asset (type folder "AnimationSet"): a rig and the named clips that move it, as one
/// ClipPlayer plays them.
struct AnimationSet {
    SpriteRig Rig;
    std::vector<AnimationClipData> Clips;

    /// The clip named `name`, or null.
    const AnimationClipData* FindClip(const std::string& name) const;
};

/// Reads {"rig": SpriteRig, "clips": [AnimationClipData...]} and points every track at its part.
/// Throws std::invalid_argument for a repeated clip name or a track of a part the rig lacks.
void from_json(const nlohmann::json& json, AnimationSet& set);

} // namespace engine
