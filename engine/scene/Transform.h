#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

class GameObject;

/// An object's place: local position, rotation (degrees, counter-clockwise) and scale relative to its
/// parent; world values are derived through the parents on every read.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& GetGameObject() const { return _owner; }

    Vector2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector2 position) {
        _localPosition = position;
        NotePlaced();
    }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        NotePlaced();
    }
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale) {
        _localScale = scale;
        NotePlaced();
    }

    /// Counts every change of any object's placement (a transform written, an object moved to
    /// another parent, a collider's shape changed), so a reader that derives world shapes can tell
    /// "nothing moved since I last looked" without walking every object.
    static std::uint64_t PlacementRevision() { return _placementRevision; }
    static void NotePlacementChanged() { ++_placementRevision; }
    /// This transform's own placement changed (a local value written, or its object moved to
    /// another parent): counted, and stamped here so that readers can tell which objects moved.
    void NotePlaced() { _placedAt = ++_placementRevision; }
    /// The latest placement revision at which this transform or one of its parents was placed: a
    /// world shape derived at a later revision is still where the object stands.
    std::uint64_t PlacedAtInChain() const;

    /// World position; setting it keeps the parent and changes the local position to match.
    Vector2 Position() const;
    void SetPosition(Vector2 world);
    float Rotation() const;
    void SetRotation(float degrees);
    /// World scale, the product of the scales from the root down (rotation ignored).
    Vector2 LossyScale() const;

    /// A local point of this transform in world space, and back.
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

private:
    const Transform* ParentTransform() const;

    GameObject& _owner;
    Vector2 _localPosition;
    float _localRotation = 0;
    Vector2 _localScale{1, 1};
    std::uint64_t _placedAt = 0;
    inline static std::uint64_t _placementRevision = 0;
};

} // namespace engine
