#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class Enemy;

/// A burn added to an enemy's object: every second of game time it deals one tick of damage to
/// the enemy on the same object, then removes itself after its last tick. Each burn is its own
/// component, so burns stack, and it ends with its enemy.
class DOTDamageOnEnemy : public engine::Component {
public:
    /// The damage of one tick and the number of ticks; set before the burn's first frame.
    void SetUp(float damage, int ticks);

    float Damage() const { return _damage; }
    int Ticks() const { return _ticks; }

protected:
    /// Finds the enemy and starts the ticks; with no ticks, or no enemy, removes itself at once.
    void OnStart() override;

private:
    engine::Routine Burn();

    float _damage = 0;
    int _ticks = 0;
    engine::Weak<Enemy> _enemy;
};
