/*
 * Derives a projectile's rotation from the change in its position between physics steps.
 */
#include "Game/ProjectileLookAt.h"

#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

void ProjectileLookAt::PhysicsUpdate() {
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector2 position = transform.Position();
    const engine::Vector2 moved = position - _oldPosition;
    _oldPosition = position;
    const float degrees = std::atan2(moved.y, moved.x) * 180.0f / std::numbers::pi_v<float>;
    // The angle is measured from the +x axis, but the art points up: a move of (0, 1) gives 90
    // degrees, hence rotation 0.
    transform.SetRotation(degrees - 90.0f);
}
