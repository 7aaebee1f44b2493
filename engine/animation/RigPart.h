#pragma once

#include "engine/animation/PartPose.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// One piece of a SpriteRig: a sprite placed relative to its parent part (or to the rig's object when
/// it has none). Parts without a sprite draw nothing and only carry their children.
struct RigPart {
    std::string Name;
    /// A sprite name of assets/sprites (no extension); empty draws nothing.
    std::string Sprite;
    /// The parent part's name; empty for a part hanging from the rig's object.
    std::string Parent;
    /// The index of Parent in the rig's parts, -1 for none; set when the rig is read.
    int ParentIndex = -1;
    /// The rest pose relative to the parent; its Alpha is Tint's alpha.
    Vector2 Position;
    float Rotation = 0;
    Vector2 Scale{1, 1};
    /// The sprite's drawn size in world units at scale 1.
    Vector2 Size{1, 1};
    /// The sprite's point that sits on the part's position, as a fraction of the sprite from its
    /// top-left corner, y pointing down ((0.5, 1) is the middle of its bottom edge).
    Vector2 Pivot{0.5f, 0.5f};
    /// Parts draw in ascending order; equal orders keep the rig's listing order.
    int Order = 0;
    /// Multiplies the sprite's colours.
    Color Tint = Color::White();

    /// The pose the part has when no clip moves it.
    PartPose RestPose() const { return {Position, Rotation, Scale, Tint.a}; }
};

/// Reads {"name", "sprite", "parent", "position": [x, y], "rotation", "scale": [x, y], "size": [w, h],
/// "pivot": [x, y], "order", "tint": "#rrggbb" or "#rrggbbaa"}; only "name" is required.
/// Throws nlohmann::json::exception (bad members) or std::invalid_argument (a bad tint).
void from_json(const nlohmann::json& json, RigPart& part);

} // namespace engine
