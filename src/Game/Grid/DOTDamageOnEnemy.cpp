/*
 * Burns an enemy through a routine: SetUp stores the amounts, OnStart checks them and starts Burn,
 * and the component destroys itself afterwards.
 */
#include "Game/Grid/DOTDamageOnEnemy.h"

#include "Game/Grid/Enemy.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr double TickInterval = 1;

} // namespace

void DOTDamageOnEnemy::SetUp(float damage, int ticks) {
    _damage = damage;
    _ticks = ticks;
}

void DOTDamageOnEnemy::OnStart() {
    if (auto* enemy = GetGameObject().GetComponent<Enemy>()) _enemy = enemy->GetWeakAs<Enemy>();
    if (!_enemy) engine::Log::ErrorF("A burn on '{}' found no enemy to burn", GetGameObject().Name());
    if (!_enemy || _ticks <= 0) {
        EngineRef().Destroy(*this);
        return;
    }
    StartRoutine(Burn());
}

engine::Routine DOTDamageOnEnemy::Burn() {
    for (int tick = 0; tick < _ticks; ++tick) {
        // The wait comes before the damage, so three ticks land after about 1, 2 and 3 seconds and
        // none at the start.
        co_await engine::Wait::Seconds(TickInterval);
        if (Enemy* enemy = _enemy.Get()) enemy->TakeDamage(_damage);
    }
    EngineRef().Destroy(*this);
}
