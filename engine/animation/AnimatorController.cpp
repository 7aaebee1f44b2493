/*
 * Loads a controller from JSON and rejects it on the spot when a name in it leads nowhere.
 * from_json fills the lists first and then hands the whole object to Validate, which looks names
 * up through FindState and HasTrigger. Both scan linearly and compare exact names.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

void RequireState(const AnimatorController& controller, const std::string& name, const std::string& where) {
    if (!controller.FindState(name))
        throw std::invalid_argument(where + " names state \"" + name + "\", which is not declared");
}

void Validate(const AnimatorController& controller) {
    if (controller.States.empty()) throw std::invalid_argument("the controller has no states");
    for (std::size_t i = 0; i < controller.States.size(); ++i) {
        const AnimatorState& state = controller.States[i];
        // FindState returns the first match, so a later state with the same name gets the earlier
        // one's address. With idle, walk, idle, index 2 finds element 0 and throws.
        if (controller.FindState(state.Name) != &state)
            throw std::invalid_argument("state \"" + state.Name + "\" is listed twice");
        if (!state.Next.empty()) RequireState(controller, state.Next, "state \"" + state.Name + "\"");
    }
    RequireState(controller, controller.DefaultState, "the default state");
    for (const AnimatorTransition& transition : controller.Transitions) {
        const std::string where = "a transition on \"" + transition.Trigger + "\"";
        // AnyState is a marker, not a declared state, so looking it up would reject a valid
        // transition. It is exempt only as From.
        if (transition.From != AnimatorController::AnyState) RequireState(controller, transition.From, where);
        RequireState(controller, transition.To, where);
        if (!controller.HasTrigger(transition.Trigger))
            throw std::invalid_argument(where + " uses a trigger that is not declared");
    }
}

} // namespace

// The pointer aims into States, so adding or removing states can invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& state : States)
        if (state.Name == name) return &state;
    return nullptr;
}

bool AnimatorController::HasTrigger(const std::string& name) const {
    return std::find(Triggers.begin(), Triggers.end(), name) != Triggers.end();
}

void from_json(const nlohmann::json& json, AnimatorController& controller) {
    controller.Triggers = json.value("triggers", std::vector<std::string>{});
    controller.States = json.value("states", std::vector<AnimatorState>{});
    controller.Transitions = json.value("transitions", std::vector<AnimatorTransition>{});
    // States must be read before this line, since the fallback is its first entry. The empty()
    // test avoids indexing an empty list, which Validate then reports.
    controller.DefaultState =
        json.value("defaultState", controller.States.empty() ? std::string{} : controller.States[0].Name);
    Validate(controller);
}

} // namespace engine
