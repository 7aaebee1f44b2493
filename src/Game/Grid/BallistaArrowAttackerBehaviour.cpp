/*
 * Turns one arrow into damage: the critical roll comes first, then at most one factor picked by
 * the target's type. Ground is tested first, so a target with both flags takes only the ground
 * factor.
 */
#include "Game/Grid/BallistaArrowAttackerBehaviour.h"

#include "Game/Grid/Enemy.h"

void BallistaArrowAttackerBehaviour::SetFactors(const ComplexStat& extraGroundDamage,
                                                const ComplexStat& extraAirDamage) {
    _extraGroundDamage = extraGroundDamage;
    _extraAirDamage = extraAirDamage;
}

void BallistaArrowAttackerBehaviour::ActivateProjectilePower(engine::GameObject& /*projectile*/, Enemy& target) {
    IEvolutionBonusProvider* provider = BonusProvider();
    const float damage = _damage.GetValue(provider);
    // Damage 10, a critical hit and a ground factor of 1.5 give 10 * 2 * 1.5 = 30.
    float dealt = DoCritDamage() ? damage * 2 : damage;
    const EnemyType type = target.GetEnemyType();
    if ((type & EnemyType::Ground) == EnemyType::Ground) dealt *= _extraGroundDamage.GetValue(provider);
    else if ((type & EnemyType::Air) == EnemyType::Air) dealt *= _extraAirDamage.GetValue(provider);
    target.TakeDamage(dealt);
}
