/*
 * Reads one animator state from JSON, requiring only its name.
 */
#include "engine/animation/AnimatorState.h"

#include <stdexcept>

namespace engine {

void from_json(const nlohmann::json& json, AnimatorState& state) {
    state.Name = json.at("name").get<std::string>();
    state.Clip = json.value("clip", state.Clip);
    state.Next = json.value("next", state.Next);
    if (json.contains("motion")) {
        AnimationClipData motion;
        // Set before the motion is read, so it stands when the motion gives no name and is
        // overwritten otherwise.
        motion.Name = state.Name;
        from_json(json.at("motion"), motion);
        state.Motion = std::move(motion);
    }
    if (!state.Clip.empty() && state.Motion)
        throw std::invalid_argument("state \"" + state.Name + "\" has both a clip and a motion");
}

} // namespace engine
