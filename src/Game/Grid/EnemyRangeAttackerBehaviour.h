#pragma once

#include "Game/Grid/BaseEnemyAttackBehaviour.h"

#include "engine/tween/AnimationCurve.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

/// Throws a pooled projectile at each target along an arc, to where the target will be when the
/// projectile arrives, and hits it on arrival if it still exists.
class EnemyRangeAttackerBehaviour : public BaseEnemyAttackBehaviour {
public:
    /// What the template sets for the projectiles.
    struct ProjectileSettings {
        /// Template path of the projectile.
        std::string Prefab;
        /// World units a second, which gives the flight time.
        float Speed = 10;
        /// Height added over the straight line at each fraction of the flight; the default line
        /// ends one unit above the aim point.
        engine::AnimationCurve Arc = engine::AnimationCurve::Linear(0, 0, 1, 1);
    };

    /// `spawnPoint` is where projectiles start and what they are children of.
    void SetProjectile(engine::GameObject& spawnPoint, const ProjectileSettings& settings);

    /// Inactive projectiles ready for reuse.
    std::size_t PooledProjectiles() const { return _projectilesPool.size(); }

protected:
    void OnStart() override;
    void Attack() override;
    /// The hit on arrival: the damage's value.
    virtual void ActivateProjectilePower(engine::GameObject& projectile, Enemy& target);
    /// A new projectile under the spawn point, pushed onto the pool; null when the template fails.
    virtual engine::GameObject* InstantiateProjectile();

private:
    engine::GameObject* TakeProjectile();
    void Launch(engine::GameObject& projectile, Enemy& target);
    void OnProjectileComplete(engine::GameObject& projectile, const engine::Weak<Enemy>& target);

    engine::Weak<engine::GameObject> _spawnPoint;
    std::string _projectilePrefab;
    float _projectileSpeed = 10;
    engine::AnimationCurve _projectileArc = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<engine::Weak<engine::GameObject>> _projectilesPool;
};
