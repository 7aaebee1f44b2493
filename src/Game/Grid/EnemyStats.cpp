/*
 * Turns an enemy kind's JSON data asset into the numbers its Enemy uses. Each member is read over
 * the value already held, so an absent one changes nothing; health and speed must also pass a
 * check, and the type is looked up by exact name.
 */
#include "Game/Grid/EnemyStats.h"

#include "Game/Grid/LevelAssetName.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

std::optional<EnemyType> TypeNamed(const std::string& name) {
    if (name == "None") return EnemyType::None;
    if (name == "Ground") return EnemyType::Ground;
    if (name == "Air") return EnemyType::Air;
    // 1 | 2 = 3, so by MaskTakes only a mask holding both flags accepts this enemy.
    if (name == "GroundAndAir") return EnemyType::Ground | EnemyType::Air;
    // Empty rather than None, since None is a valid type that passes every mask.
    return std::nullopt;
}

/// `value` when it is above 0; otherwise logs and keeps `fallback`.
float Positive(const std::string& asset, const char* member, float value, float fallback) {
    if (value > 0) return value;
    engine::Log::ErrorF("EnemyStats {}: {} must be above 0, not {}; {} is used", asset, member, value, fallback);
    return fallback;
}

} // namespace

void from_json(const nlohmann::json& json, EnemyStats& stats) {
    const std::string name = LevelAssetName(stats);
    Enemy::Stats& values = stats._values;
    values.MaxHealth = Positive(name, "Health", json.value("Health", values.MaxHealth), values.MaxHealth);
    values.MoveSpeed = Positive(name, "Speed", json.value("Speed", values.MoveSpeed), values.MoveSpeed);
    values.GateDamage = json.value("GateDamage", values.GateDamage);
    values.DreamDustDrop = json.value("DustDrop", values.DreamDustDrop);
    if (json.contains("Type")) {
        const std::string type = json.value("Type", std::string());
        if (auto parsed = TypeNamed(type)) values.Type = *parsed;
        else engine::Log::ErrorF("EnemyStats {}: unknown type '{}'; the enemy walks on the ground", name, type);
    }
}
