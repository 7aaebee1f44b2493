#pragma once

#include "engine/animation/PartPose.h"
#include "engine/tween/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// The keyed motion of one part within a clip. A curve without keys leaves its channel at the rest
/// pose. Position and rotation keys add to the rest pose and scale keys multiply it, so one clip suits
/// parts placed anywhere; alpha keys set the alpha itself, so a part hidden at rest can flash in.
struct PartTrack {
    /// The part it moves (a rig part for a ClipPlayer; for an Animator, a child object's name, or
    /// empty for the animator's own object).
    std::string Part;
    /// The index of Part in the rig, -1 until an AnimationSet resolves it.
    int PartIndex = -1;
    AnimationCurve PositionX, PositionY, Rotation, ScaleX, ScaleY, Alpha;

    /// `rest` moved by the curves at `time` seconds into the clip.
    PartPose Apply(const PartPose& rest, float time) const;
};

/// Reads {"part", "positionX", "positionY", "rotation", "scaleX", "scaleY", "alpha"}, each curve as
/// AnimationCurve's {"keys": [...]}; missing curves stay empty.
void from_json(const nlohmann::json& json, PartTrack& track);

} // namespace engine
