#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

/// A data asset (type folder "AnimatorController"): the states, triggers and transitions an
/// Animator runs. Several animators may share one.
struct AnimatorController {
    /// The From of a transition that leaves every state.
    static constexpr const char* AnyState = "*";

    /// The state entered when an animator starts.
    std::string DefaultState;
    /// The names SetTrigger accepts.
    std::vector<std::string> Triggers;
    std::vector<AnimatorState> States;
    /// Tried in this order; the first whose From matches and whose trigger is set is taken.
    std::vector<AnimatorTransition> Transitions;

    /// The state named `name`, or null.
    const AnimatorState* FindState(const std::string& name) const;
    bool HasTrigger(const std::string& name) const;
};

/// Reads {"defaultState", "triggers": [names], "states": [AnimatorState...], "transitions":
/// [AnimatorTransition...]}; the default state defaults to the first state. Throws
/// std::invalid_argument for no states, a repeated state, or a name (default, next, from, to,
/// trigger) that the controller does not declare.
void from_json(const nlohmann::json& json, AnimatorController& controller);

} // namespace engine
