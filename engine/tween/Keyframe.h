#pragma once

#include <nlohmann/json.hpp>

namespace engine {

/// One key of an AnimationCurve: the value at a time and the slopes (value per unit of time) with
/// which the curve arrives at the key and leaves it.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

/// Reads {"time", "value", "inTangent", "outTangent"}; members the file lacks keep their defaults.
void from_json(const nlohmann::json& json, Keyframe& key);

} // namespace engine
