/*
 * Adds two things to the common range attacker: a ground attack unlocked by an evolution, and a
 * damage rule with critical hits and an air bonus. The settings must be in place before OnStart,
 * which reads the tag to subscribe to.
 */
#include "Game/Grid/DartSprayerAttackerBehaviour.h"

#include "Game/Grid/Enemy.h"
#include "Game/Grid/IEvolutionBonusProvider.h"

void DartSprayerAttackerBehaviour::SetDartSettings(const ComplexStat& canAttackGround,
                                                   const ComplexStat& extraAirDamage) {
    _canAttackGround = canAttackGround;
    _extraAirDamage = extraAirDamage;
}

void DartSprayerAttackerBehaviour::SetGroundAttack() { _targetEnemyType = _targetEnemyType | EnemyType::Ground; }

void DartSprayerAttackerBehaviour::OnStart() {
    EnemyRangeAttackerBehaviour::OnStart();
    IEvolutionBonusProvider* provider = BonusProvider();
    if (!provider || !_canAttackGround.Tag) return;
    // The provider stores the callback, so it captures a weak handle and does nothing once the
    // sprayer is gone.
    engine::Weak<DartSprayerAttackerBehaviour> self = GetWeakAs<DartSprayerAttackerBehaviour>();
    provider->SubscribeToEvolution(*_canAttackGround.Tag, [self] {
        if (DartSprayerAttackerBehaviour* sprayer = self.Get()) sprayer->SetGroundAttack();
    });
}

void DartSprayerAttackerBehaviour::ActivateProjectilePower(engine::GameObject& /*projectile*/, Enemy& target) {
    IEvolutionBonusProvider* provider = BonusProvider();
    const float damage = _damage.GetValue(provider);
    float dealt = DoCritDamage() ? damage * 2 : damage;
    // The bonus is added after the doubling: damage 10 with an air bonus of 5 makes 10 * 2 + 5 =
    // 25 on a critical hit.
    if ((target.GetEnemyType() & EnemyType::Air) == EnemyType::Air) dealt += _extraAirDamage.GetValue(provider);
    target.TakeDamage(dealt);
}
