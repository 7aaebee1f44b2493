#pragma once

#include "engine/animation/RigPart.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

/// A figure made of sprite parts hanging from one another, drawn procedurally by a ClipPlayer.
/// Every part's parent comes before it in Parts, so poses can be composed in one pass.
struct SpriteRig {
    std::vector<RigPart> Parts;
    /// Indices into Parts in the order they are drawn (by Order, then listing order).
    std::vector<int> DrawOrder;

    /// The index of the part named `name`, or -1.
    int FindPart(const std::string& name) const;
};

/// Reads {"parts": [RigPart...]}. Throws std::invalid_argument for a repeated part name or a parent
/// that is not listed before its child (which also rules out cycles).
void from_json(const nlohmann::json& json, SpriteRig& rig);

} // namespace engine
