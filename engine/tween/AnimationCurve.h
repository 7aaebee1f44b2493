#pragma once

#include "engine/tween/Keyframe.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

/// A curve drawn through keyframes, as designers key them: between two keys it follows the cubic
/// Hermite spline set by their values and tangents; before the first key and after the last it
/// holds their values. Used as a tween's easing (time and value both 0..1) and as a plain
/// function of time (a projectile's arc).
class AnimationCurve {
public:
    /// An empty curve, which evaluates to 0 everywhere.
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time (keys of equal time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// The straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// The curve's value at `time`: 0 without keys, the only key's value with one.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

/// Reads {"keys": [Keyframe...]}; no "keys" member gives an empty curve.
void from_json(const nlohmann::json& json, AnimationCurve& curve);

} // namespace engine
