#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

/// Eases its object towards a point: every frame it covers the fraction (frame time × speed) of
/// what is left, in game time, until it is within the goal distance. The step is not clamped, so
/// a fraction above 1 overshoots.
class TargetFollower : public engine::Component {
public:
    void SetupTargetFollower(engine::Vector2 targetPosition, float speed, float maxDistanceToGoal);

    engine::Vector2 TargetPosition() const { return _targetPosition; }
    /// Closer to the target than the goal distance (at exactly that distance it is not).
    bool TargetReached() const;

protected:
    void Update() override;

private:
    float DistanceToTarget() const;

    engine::Vector2 _targetPosition;
    float _followSpeed = 0;
    float _maxDistanceToGoal = 0.1f;
};
