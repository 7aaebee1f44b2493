/*
 * Moves its object a share of the remaining way each frame, so it slows as it nears the point
 * given at setup.
 */
#include "Game/HeroSystem/TargetFollower.h"

#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"

void TargetFollower::SetupTargetFollower(engine::Vector2 targetPosition, float speed, float maxDistanceToGoal) {
    _targetPosition = targetPosition;
    _followSpeed = speed;
    _maxDistanceToGoal = maxDistanceToGoal;
}

float TargetFollower::DistanceToTarget() const {
    return engine::Vector2::Distance(GetGameObject().GetTransform().Position(), _targetPosition);
}

bool TargetFollower::TargetReached() const { return DistanceToTarget() < _maxDistanceToGoal; }

void TargetFollower::Update() {
    if (DistanceToTarget() <= _maxDistanceToGoal) return;
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector2 position = transform.Position();
    // With speed 5 and a 0.02 s frame the fraction is 0.1: from 10 units away the step is 1, the
    // next 0.9.
    const float fraction = static_cast<float>(GetTime().DeltaTime) * _followSpeed;
    transform.SetPosition(position + (_targetPosition - position) * fraction);
}
