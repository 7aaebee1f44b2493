/*
 * Damages the enemies in a circle around the attacker, using the chosen targets only as the
 * trigger.
 */
#include "Game/Grid/EnemyMeleeAttackerBehaviour.h"

#include "Game/Grid/Enemy.h"

void EnemyMeleeAttackerBehaviour::Attack() {
    const std::vector<Enemy*> targets = CurrentTargets();
    if (targets.empty()) return;
    // Read once before the loop, so one attack deals the same damage to each enemy.
    const float damage = _damage.GetValue(BonusProvider());
    for (Enemy* enemy : EnemiesInCircle(Position(), _damageAOE)) enemy->TakeDamage(damage);
}
