/*
 * Turns a landed projectile into a series of separate blast objects. SetExplosions stores the
 * settings; ActivateProjectilePower resolves each stat once through the bonus provider and hands
 * plain numbers to every blast, so a bonus gained later does not alter blasts already set off.
 */
#include "Game/Grid/TeddyLauncherAttackerBehaviour.h"

#include "Game/Grid/TeddyLauncherExplosion.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <cmath>

void TeddyLauncherAttackerBehaviour::SetExplosions(const ExplosionSettings& settings) {
    _explosionPrefab = settings.Prefab;
    _delayBetweenExplosions = settings.DelayBetweenExplosions;
    _explosionAOERange = settings.AOERange;
    _explosionCount = settings.Count;
    _igniteDamagePercent = settings.IgniteDamagePercent;
}

void TeddyLauncherAttackerBehaviour::ActivateProjectilePower(engine::GameObject& projectile, Enemy& /*target*/) {
    IEvolutionBonusProvider* provider = BonusProvider();
    // Halves go to the even neighbour: 2.5 blasts are two, 3.5 are four.
    const int count = static_cast<int>(std::nearbyint(_explosionCount.GetValue(provider)));
    // A count of 0.5 rounds to 0 and ends here, before any object is made.
    if (count <= 0) return;
    const engine::Vector2 landing = projectile.GetTransform().Position();
    const float damage = _damage.GetValue(provider);
    const float radius = _explosionAOERange.GetValue(provider);
    const float burn = _igniteDamagePercent.GetValue(provider);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = EngineRef().Instantiate(_explosionPrefab);
        if (!object) return;
        auto* explosion = object->GetComponent<TeddyLauncherExplosion>();
        if (!explosion) {
            engine::Log::ErrorF("The blast template '{}' has no explosion; the bomb sets off nothing",
                                _explosionPrefab);
            // The instance just made would otherwise stay in the scene, as nothing else would
            // remove it.
            EngineRef().Destroy(*object);
            return;
        }
        object->GetTransform().SetPosition(landing);
        // All blasts are created now and wait on their own: a delay of 0.5 and a count of three
        // give 0, 0.5 and 1 second.
        explosion->Setup(_delayBetweenExplosions * static_cast<float>(i), damage, radius, burn, _targetEnemyType);
    }
}
