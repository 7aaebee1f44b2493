/*
 * Converts between an object's local placement and world space by recursing through the owners'
 * parents. Nothing derived is cached, so a read costs one step per ancestor and sees a moved
 * parent at once. World setters solve for the local value under the current parent, then stamp the
 * change through NotePlaced.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

const Transform* Transform::ParentTransform() const {
    return _owner.Parent() ? &_owner.Parent()->GetTransform() : nullptr;
}

std::uint64_t Transform::PlacedAtInChain() const {
    std::uint64_t latest = 0;
    for (const Transform* transform = this; transform; transform = transform->ParentTransform())
        latest = std::max(latest, transform->_placedAt);
    return latest;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
    // Scale, then rotation, then offset: with scale 2, rotation 90 and position (5, 0), local (1,
    // 0) becomes (2, 0), (0, 2), then (5, 2).
    Vector2 p = Vector2::Scale(local, _localScale).Rotated(_localRotation) + _localPosition;
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(p) : p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    const Transform* parent = ParentTransform();
    Vector2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector2 p = (inParent - _localPosition).Rotated(-_localRotation);
    // A zero scale flattens that axis, so no local value can be recovered; 0 avoids the division.
    return {_localScale.x != 0 ? p.x / _localScale.x : 0, _localScale.y != 0 ? p.y / _localScale.y : 0};
}

Vector2 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector2 world) {
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
    NotePlaced();
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return (parent ? parent->Rotation() : 0) + _localRotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform();
    _localRotation = degrees - (parent ? parent->Rotation() : 0);
    NotePlaced();
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vector2::Scale(parent->LossyScale(), _localScale) : _localScale;
}

} // namespace engine
