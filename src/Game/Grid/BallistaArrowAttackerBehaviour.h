#pragma once

#include "Game/Grid/EnemyRangeAttackerBehaviour.h"

/// Arrows that may hit critically, scaled by a factor against ground and another against air.
class BallistaArrowAttackerBehaviour : public EnemyRangeAttackerBehaviour {
public:
    void SetFactors(const ComplexStat& extraGroundDamage, const ComplexStat& extraAirDamage);

protected:
    /// Twice the damage on a critical hit, then the ground factor for anything on the ground, else
    /// the air factor for a flyer.
    void ActivateProjectilePower(engine::GameObject& projectile, Enemy& target) override;

private:
    ComplexStat _extraGroundDamage;
    ComplexStat _extraAirDamage;
};
