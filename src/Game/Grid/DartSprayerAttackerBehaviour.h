#pragma once

#include "Game/Grid/EnemyRangeAttackerBehaviour.h"

/// Darts that may hit critically and deal extra against air; it reaches ground enemies only once
/// its grounding evolution has arrived.
class DartSprayerAttackerBehaviour : public EnemyRangeAttackerBehaviour {
public:
    /// `canAttackGround` is read for its evolution tag only.
    void SetDartSettings(const ComplexStat& canAttackGround, const ComplexStat& extraAirDamage);
    /// Adds ground enemies to the mask, for good.
    void SetGroundAttack();

protected:
    /// Subscribes the grounding to its evolution tag after the common start-up.
    void OnStart() override;
    /// Twice the damage on a critical hit, plus the air bonus against a flyer.
    void ActivateProjectilePower(engine::GameObject& projectile, Enemy& target) override;

private:
    ComplexStat _canAttackGround;
    ComplexStat _extraAirDamage;
};
