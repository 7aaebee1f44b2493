#pragma once

#include "Game/Grid/EnemyType.h"

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

/// One blast of a teddy bomb: after its delay it hurts every enemy in its circle that the mask
/// lets through, may set each alight, and removes itself once its sound has played.
class TeddyLauncherExplosion : public engine::Component {
public:
    TeddyLauncherExplosion();

    /// Raised when the blast goes off.
    engine::Event<> ExplosionBegun;

    /// Arms the blast: it goes off after `explosionDelay` seconds of game time. A burn factor
    /// above 0 adds a burn of two ticks of `damage` times the factor.
    void Setup(float explosionDelay, float damage, float explosionAOE, float igniteDamagePercent,
               EnemyType targetEnemyType);

private:
    void BlowUp();
    void DestroyMe();
    /// Seconds of the blast's sound; 0 for a blast without one.
    float SoundLength() const;

    float _explosionDelay = 0;
    float _damage = 0;
    float _explosionAOE = 0;
    float _igniteDamagePercent = 0;
    EnemyType _targetEnemyType = EnemyType::Ground;
};
