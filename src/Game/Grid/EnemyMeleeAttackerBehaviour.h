#pragma once

#include "Game/Grid/BaseEnemyAttackBehaviour.h"

/// Hits every enemy the mask allows in a small circle around itself at once; the chosen targets
/// only start the attack, and are hit only when they stand inside that circle.
class EnemyMeleeAttackerBehaviour : public BaseEnemyAttackBehaviour {
public:
    /// Radius of the hit around the attacker.
    void SetDamageAOE(float radius) { _damageAOE = radius; }

protected:
    void Attack() override;

private:
    float _damageAOE = 1;
};
