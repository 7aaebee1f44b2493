#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle collider. The world radius is Radius times the larger of the object's world scales.
class CircleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    /// Negative radii are taken as 0.
    void SetRadius(float radius) {
        _radius = radius < 0 ? 0 : radius;
        NoteShapeChanged();
    }

    ColliderShape WorldShape() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
