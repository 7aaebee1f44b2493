#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// Moves an animator from one state to another when a trigger is set.
struct AnimatorTransition {
    /// The state it leaves; AnimatorController::AnyState for every state (the target included,
    /// which then starts over).
    std::string From;
    std::string Trigger;
    std::string To;
};

/// Reads {"from", "trigger", "to"}; all three are required.
void from_json(const nlohmann::json& json, AnimatorTransition& transition);

} // namespace engine
