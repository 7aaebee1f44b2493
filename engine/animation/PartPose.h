#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// Where a rig part stands, relative to its parent part (a local pose) or to the world (a world pose):
/// the same position, rotation and scale composition as Transform, plus the alpha it is drawn with.
struct PartPose {
    Vector2 Position;
    /// Degrees, counter-clockwise.
    float Rotation = 0;
    Vector2 Scale{1, 1};
    /// 0 is invisible, 1 opaque; a world pose's alpha is the product of its chain of parts.
    float Alpha = 1;

    /// `child`, given relative to this pose, in this pose's space (scale, then turn, then move).
    PartPose Compose(const PartPose& child) const {
        return {Vector2::Scale(child.Position, Scale).Rotated(Rotation) + Position, Rotation + child.Rotation,
                Vector2::Scale(Scale, child.Scale), Alpha * child.Alpha};
    }
};

} // namespace engine
