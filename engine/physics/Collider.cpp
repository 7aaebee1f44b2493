#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Collider::~Collider() {
    // Normally gone from the broad phase since OnDisable; this covers a collider deleted without it.
    if (_physics) _physics->Forget(*this);
}

ColliderShape Collider::ShapeAtOffset(ColliderShape::Kind kind, Vector2& worldScale) const {
    const Transform& transform = GetGameObject().GetTransform();
    worldScale = transform.LossyScale();
    ColliderShape shape;
    shape.ShapeKind = kind;
    shape.Center = transform.TransformPoint(_offset);
    shape.Rotation = transform.Rotation();
    return shape;
}

void Collider::OnEnable() {
    if (Scene* scene = GetScene()) scene->Physics().Add(*this);
}

void Collider::OnDisable() {
    if (_physics) _physics->Remove(*this);
}

} // namespace engine
