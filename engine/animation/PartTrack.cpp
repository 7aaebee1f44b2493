/*
 * Applies a clip's curves to one part's rest pose, and reads those curves from JSON. Channels
 * without keys are skipped in Apply, so a track may move just one of them.
 */
#include "engine/animation/PartTrack.h"

namespace engine {
namespace {

bool IsKeyed(const AnimationCurve& curve) { return !curve.Keys().empty(); }

} // namespace

PartPose PartTrack::Apply(const PartPose& rest, float time) const {
    PartPose pose = rest;
    if (IsKeyed(PositionX)) pose.Position.x += PositionX.Evaluate(time);
    if (IsKeyed(PositionY)) pose.Position.y += PositionY.Evaluate(time);
    if (IsKeyed(Rotation)) pose.Rotation += Rotation.Evaluate(time);
    // Scale keys are factors: a rest scale of 2 with a key value of 0.5 gives 1, whereas the same
    // value on a position of 2 gives 2.5.
    if (IsKeyed(ScaleX)) pose.Scale.x *= ScaleX.Evaluate(time);
    if (IsKeyed(ScaleY)) pose.Scale.y *= ScaleY.Evaluate(time);
    if (IsKeyed(Alpha)) pose.Alpha = Alpha.Evaluate(time);
    return pose;
}

void from_json(const nlohmann::json& json, PartTrack& track) {
    track.Part = json.value("part", track.Part);
    auto read = [&](const char* key, AnimationCurve& curve) {
        // An absent key leaves the curve as it was.
        if (json.contains(key)) curve = json.at(key).get<AnimationCurve>();
    };
    read("positionX", track.PositionX);
    read("positionY", track.PositionY);
    read("rotation", track.Rotation);
    read("scaleX", track.ScaleX);
    read("scaleY", track.ScaleY);
    read("alpha", track.Alpha);
}

} // namespace engine
