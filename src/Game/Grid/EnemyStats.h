#pragma once

#include "Game/Grid/Enemy.h"

#include <nlohmann/json_fwd.hpp>

/// The numbers a designer tunes for one enemy kind (data asset "EnemyStats"): read by the enemy
/// templates and handed to their Enemy.
class EnemyStats {
public:
    const Enemy::Stats& Values() const { return _values; }

    /// Reads "Health", "Speed", "Type" ("None", "Ground", "Air" or "GroundAndAir"), "GateDamage" and
    /// "DustDrop"; missing members keep their defaults. An unknown type, or a health or speed of 0
    /// or less, is logged with the asset's name and the default is kept.
    friend void from_json(const nlohmann::json& json, EnemyStats& stats);

private:
    Enemy::Stats _values;
};
