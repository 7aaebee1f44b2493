/*
 * Reads one transition; a missing key throws here, while undeclared names are caught by the
 * controller's Validate.
 */
#include "engine/animation/AnimatorTransition.h"

namespace engine {

void from_json(const nlohmann::json& json, AnimatorTransition& transition) {
    transition.From = json.at("from").get<std::string>();
    transition.Trigger = json.at("trigger").get<std::string>();
    transition.To = json.at("to").get<std::string>();
}

} // namespace engine
