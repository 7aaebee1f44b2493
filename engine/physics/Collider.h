#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>

namespace engine {

class PhysicsScene;

/// A shape on its object's layer that the scene's physics queries find and whose trigger contacts
/// the physics steps report. It is in its scene's broad phase while it is enabled on an active
/// object, and it follows its object's transform: the steps and every query read the transform
/// anew. A contact that involves a trigger is reported to the live components of both objects:
/// OnTriggerEnter after the physics step that found it (after PhysicsUpdate, before the frame
/// systems' step work), OnTriggerExit after the step that found the two apart, or at once when
/// either collider is disabled or destroyed (the destroyed side is not told). Colliders of one
/// object never touch each other.
class Collider : public Component {
public:
    ~Collider() override;

    /// Centre of the shape in the object's local space (scaled and turned with it).
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) {
        _offset = offset;
        NoteShapeChanged();
    }
    /// Whether contacts with this collider are reported as trigger enters and exits.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// Place along the view axis, like a z: a point pick returns lower depths first (nearer the
    /// viewer); at equal depth the collider enabled last comes first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// The outline in world space, from the transform as it is now.
    virtual ColliderShape WorldShape() const = 0;

protected:
    /// A shape of `kind` centred on the offset in world space, turned with the object; the world
    /// scale is returned for the subclass to size the shape with.
    ColliderShape ShapeAtOffset(ColliderShape::Kind kind, Vector2& worldScale) const;
    /// The shape's own size or offset changed: its world shape is derived again at the next query.
    void NoteShapeChanged() {
        _shapeAt = 0;
        Transform::NotePlacementChanged();
    }

    // Final, so that no subclass can keep a collider out of the broad phase or in it too long.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsScene;

    Vector2 _offset;
    bool _isTrigger = false;
    float _depth = 0;
    // Kept by the scene's physics while the collider is in its broad phase.
    PhysicsScene* _physics = nullptr;
    int _proxy = -1;
    std::uint64_t _sequence = 0;
    ColliderShape _shape;
    // The placement revision at which _shape was derived; 0 when it must be derived again.
    std::uint64_t _shapeAt = 0;
};

} // namespace engine
