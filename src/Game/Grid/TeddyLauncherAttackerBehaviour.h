#pragma once

#include "Game/Grid/EnemyRangeAttackerBehaviour.h"

#include <string>

/// A bomb that does no damage itself: where it lands it sets off a row of blasts, one after the
/// other, each hurting an area and possibly setting a burn.
class TeddyLauncherAttackerBehaviour : public EnemyRangeAttackerBehaviour {
public:
    struct ExplosionSettings {
        /// Template path of one blast (a TeddyLauncherExplosion).
        std::string Prefab;
        /// Seconds between two blasts of one bomb.
        float DelayBetweenExplosions = 1;
        ComplexStat AOERange;
        /// Blasts per bomb, rounded halves to even.
        ComplexStat Count;
        /// One burn tick deals the blast's damage times this; 0 sets no burn.
        ComplexStat IgniteDamagePercent;
    };

    void SetExplosions(const ExplosionSettings& settings);

protected:
    /// Sets off the blasts at the bomb's position, their stats read now.
    void ActivateProjectilePower(engine::GameObject& projectile, Enemy& target) override;

private:
    std::string _explosionPrefab;
    float _delayBetweenExplosions = 1;
    ComplexStat _explosionAOERange;
    ComplexStat _explosionCount;
    ComplexStat _igniteDamagePercent;
};
