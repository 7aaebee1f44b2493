/*
 * Reads one event; a missing time keeps the current value, a missing method throws.
 */
#include "engine/animation/AnimationEvent.h"

namespace engine {

void from_json(const nlohmann::json& json, AnimationEvent& event) {
    event.Time = json.value("time", event.Time);
    event.Method = json.at("method").get<std::string>();
}

} // namespace engine
