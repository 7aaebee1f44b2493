#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// A point of a clip at which the components of the playing object get a named method called
/// (Component::RegisterMethod), once per pass through the clip.
struct AnimationEvent {
    /// Seconds from the clip's start, 0 to its duration.
    float Time = 0;
    std::string Method;
};

/// Reads {"time", "method"}; "method" is required.
void from_json(const nlohmann::json& json, AnimationEvent& event);

} // namespace engine
