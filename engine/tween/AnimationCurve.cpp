/*
 * Evaluates a cubic Hermite spline over keys that the constructor sorts once, so each evaluation
 * can find its segment by binary search. Linear and the JSON reader build through that same
 * constructor.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero; with slope 0 the curve steps from v0 to v1 just
    // after t0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // The first key later than `time` ends the segment; the one before it starts it.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    // A number that passed both checks lies strictly between the end keys, so both neighbours
    // exist and span is above 0.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time;
    const float s = (time - a.Time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Halfway, at s = 0.5, the four weights are 0.5, 0.125, 0.5 and -0.125.
    const float startWeight = 2 * s3 - 3 * s2 + 1;
    const float startSlopeWeight = s3 - 2 * s2 + s;
    const float endWeight = -2 * s3 + 3 * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * a.Value + startSlopeWeight * span * a.OutTangent + endWeight * b.Value +
           endSlopeWeight * span * b.InTangent;
}

void from_json(const nlohmann::json& json, AnimationCurve& curve) {
    curve = AnimationCurve(json.value("keys", std::vector<Keyframe>{}));
}

} // namespace engine
