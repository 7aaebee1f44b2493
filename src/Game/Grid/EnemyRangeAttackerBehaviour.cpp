/*
 * Fires one pooled projectile at each current target and deals the damage when it lands. Attack
 * takes a projectile from the pool, or creates one, and Launch flies it with a tween to the point
 * where the target should be by then. On completion the target is hit if it still exists, and the
 * projectile is switched off and returned to the pool. A projectile is out of the pool for the
 * whole flight, so it cannot be launched twice at once.
 */
#include "Game/Grid/EnemyRangeAttackerBehaviour.h"

#include "Game/Grid/Enemy.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>

void EnemyRangeAttackerBehaviour::SetProjectile(engine::GameObject& spawnPoint, const ProjectileSettings& settings) {
    _spawnPoint = spawnPoint.GetWeak();
    _projectilePrefab = settings.Prefab;
    _projectileSpeed = settings.Speed;
    _projectileArc = settings.Arc;
}

void EnemyRangeAttackerBehaviour::OnStart() {
    // The base class does its own start-up here, so this call must stay when the method changes.
    BaseEnemyAttackBehaviour::OnStart();
    // With no spawn point set, projectiles start from the attacker's own object and become its
    // children.
    if (!_spawnPoint) _spawnPoint = GetGameObject().GetWeak();
    if (_projectileSpeed <= 0)
        engine::Log::ErrorF("The attacker on '{}' has a projectile speed of {}; its projectiles land at once",
                            GetGameObject().Name(), _projectileSpeed);
}

void EnemyRangeAttackerBehaviour::Attack() {
    for (Enemy* target : CurrentTargets()) {
        engine::GameObject* projectile = TakeProjectile();
        // Failing to get a projectile ends the attack; targets later in the list are not shot at
        // this time.
        if (!projectile) return;
        Launch(*projectile, *target);
    }
}

engine::GameObject* EnemyRangeAttackerBehaviour::TakeProjectile() {
    // A projectile is only lost with its spawn point, which goes with the attacker; skip any such.
    while (!_projectilesPool.empty() && !_projectilesPool.back()) _projectilesPool.pop_back();
    // InstantiateProjectile puts the new projectile into the pool itself, so its result is used
    // only as a sign of success and the lines below take it out like a reused one.
    if (_projectilesPool.empty() && !InstantiateProjectile()) return nullptr;
    engine::GameObject* projectile = _projectilesPool.back().Get();
    _projectilesPool.pop_back();
    return projectile;
}

engine::GameObject* EnemyRangeAttackerBehaviour::InstantiateProjectile() {
    engine::GameObject* spawnPoint = _spawnPoint.Get();
    if (!spawnPoint) return nullptr;
    engine::GameObject* projectile = EngineRef().Instantiate(_projectilePrefab, spawnPoint);
    if (!projectile) return nullptr;
    projectile->GetTransform().SetLocalPosition({0, 0});
    projectile->GetTransform().SetRotation(0);
    _projectilesPool.push_back(projectile->GetWeak());
    return projectile;
}

void EnemyRangeAttackerBehaviour::Launch(engine::GameObject& projectile, Enemy& target) {
    // A reused projectile still lies where its last flight ended, so it is moved back to the spawn
    // point before it becomes visible.
    projectile.GetTransform().SetLocalPosition({0, 0});
    projectile.SetActive(true);
    const engine::Vector2 targetPosition = target.GetTransform().Position();
    const float distance = engine::Vector2::Distance(Position(), targetPosition);
    // Measured to where the target is now, not to the aim point. At distance 6 and speed 3 the
    // flight takes 2 s, and the aim is the target's position 2 s ahead. A speed of zero or less
    // gives 0, which avoids the division.
    const float flightTime = _projectileSpeed > 0 ? distance / _projectileSpeed : 0;
    const engine::Vector2 aim = target.EstimateFuturePosition(flightTime);

    engine::Weak<engine::GameObject> flying = projectile.GetWeak();
    engine::Weak<engine::GameObject> spawnPoint = _spawnPoint;
    engine::Weak<Enemy> targetHandle = target.GetWeakAs<Enemy>();
    engine::Weak<EnemyRangeAttackerBehaviour> self = GetWeakAs<EnemyRangeAttackerBehaviour>();
    // The lambda captures the curve by value, so a later SetProjectile does not bend flights
    // already under way.
    const engine::AnimationCurve& arc = _projectileArc;
    EngineRef()
        .Tweens()
        .Number(
            0, 1, flightTime,
            [arc, flying, spawnPoint, aim](float v) {
                engine::GameObject* object = flying.Get();
                engine::GameObject* spawn = spawnPoint.Get();
                if (!object || !spawn) return;
                // The start is read again on each step, so the line shifts along if the spawn
                // point moves. From (0, 0) to an aim of (4, 2), v = 0.5 gives (2, 1), raised by
                // the arc's value at 0.5.
                const engine::Vector2 start = spawn->GetTransform().Position();
                const float along = std::clamp(v, 0.0f, 1.0f);
                object->GetTransform().SetPosition(start + (aim - start) * along + engine::Vector2{0, arc.Evaluate(v)});
            })
        .SetEase(engine::Ease::OutSine)
        // Linked to the projectile: when the attacker goes, its projectiles go and their flights
        // end without a hit and without touching the pool.
        .SetLink(projectile)
        .OnComplete([self, flying, targetHandle] {
            EnemyRangeAttackerBehaviour* attacker = self.Get();
            engine::GameObject* object = flying.Get();
            if (attacker && object) attacker->OnProjectileComplete(*object, targetHandle);
        });
}

void EnemyRangeAttackerBehaviour::OnProjectileComplete(engine::GameObject& projectile,
                                                       const engine::Weak<Enemy>& target) {
    // A target that went during the flight takes no damage, but the projectile must still return
    // to the pool or it would be lost for reuse.
    if (Enemy* enemy = target.Get()) ActivateProjectilePower(projectile, *enemy);
    projectile.SetActive(false);
    _projectilesPool.push_back(projectile.GetWeak());
}

void EnemyRangeAttackerBehaviour::ActivateProjectilePower(engine::GameObject& /*projectile*/, Enemy& target) {
    // Damage is worked out on landing, so a bonus that changes during the flight counts for this
    // hit.
    target.TakeDamage(_damage.GetValue(BonusProvider()));
}
