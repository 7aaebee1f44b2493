#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider, turned with its object. The world size is Size times the object's world scale.
class BoxCollider : public Collider {
public:
    Vector2 Size() const { return _size; }
    /// Negative sizes are taken by their magnitude.
    void SetSize(Vector2 size) {
        _size = {size.x < 0 ? -size.x : size.x, size.y < 0 ? -size.y : size.y};
        NoteShapeChanged();
    }

    ColliderShape WorldShape() const override;

private:
    Vector2 _size{1, 1};
};

} // namespace engine
