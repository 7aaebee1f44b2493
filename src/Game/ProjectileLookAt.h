#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

/// Turns a projectile drawn pointing up to face the way it moved since the last physics step.
class ProjectileLookAt : public engine::Component {
protected:
    void PhysicsUpdate() override;

private:
    engine::Vector2 _oldPosition;
};
