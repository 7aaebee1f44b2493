/*
 * Fills a key from JSON, with each field's current value as the fallback for an absent member.
 */
#include "engine/tween/Keyframe.h"

namespace engine {

void from_json(const nlohmann::json& json, Keyframe& key) {
    key.Time = json.value("time", key.Time);
    key.Value = json.value("value", key.Value);
    key.InTangent = json.value("inTangent", key.InTangent);
    key.OutTangent = json.value("outTangent", key.OutTangent);
}

} // namespace engine
