/*
 * Fills an AttackerStats from its JSON asset by writing over the values the object already holds.
 * Unknown names and the numbers checked here for being above 0 are logged, a usable value stays or
 * is put in place, and reading goes on with the next member. The helpers each handle one kind of
 * value, and from_json runs them in sequence.
 */
#include "Game/Grid/AttackerStats.h"

#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/LevelAssetName.h"
#include "engine/log/Log.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace {

using ComplexStat = BaseEnemyAttackBehaviour::ComplexStat;
using TargetPriority = BaseEnemyAttackBehaviour::TargetPriority;

// Matches the exact spelling, case included; the empty optional lets the caller tell an unknown
// name from a real priority.
std::optional<TargetPriority> PriorityNamed(const std::string& name) {
    static const std::vector<std::pair<const char*, TargetPriority>> names{
        {"ClosestToStart", TargetPriority::ClosestToStart},     {"ClosestToGate", TargetPriority::ClosestToGate},
        {"ClosestToMe", TargetPriority::ClosestToMe},           {"LowestMaxHealth", TargetPriority::LowestMaxHealth},
        {"HighestMaxHealth", TargetPriority::HighestMaxHealth},
    };
    for (const auto& [text, priority] : names)
        if (name == text) return priority;
    return std::nullopt;
}

// "None" is a known name and yields a type, whereas an unknown name yields an empty optional.
// "GroundAndAir" combines both flags, so the mask lets either kind through.
std::optional<EnemyType> TypeNamed(const std::string& name) {
    if (name == "None") return EnemyType::None;
    if (name == "Ground") return EnemyType::Ground;
    if (name == "Air") return EnemyType::Air;
    if (name == "GroundAndAir") return EnemyType::Ground | EnemyType::Air;
    return std::nullopt;
}

// A missing member leaves the stat untouched. Unless "Evolution" is a string, the evolution tag
// already in the stat stays.
void ReadStat(const nlohmann::json& json, const char* member, ComplexStat& stat) {
    auto it = json.find(member);
    if (it == json.end()) return;
    from_json(*it, stat.Stat);
    if (auto evolution = it->find("Evolution"); evolution != it->end() && evolution->is_string())
        stat.Tag = engine::AssetCache::Resolve<EvolutionTag>(evolution->get<std::string>());
}

/// Reads a number that must be above 0; otherwise logs and keeps what is there.
void ReadPositive(const nlohmann::json& json, const std::string& asset, const char* member, float& value) {
    // A missing member falls back to the current value. A speed of -2 read over the default 10 is
    // logged and 10 stays.
    const float read = json.value(member, value);
    if (read > 0) value = read;
    else engine::Log::ErrorF("AttackerStats {}: {} must be above 0, not {}; {} is used", asset, member, read, value);
}

// Runs after ReadStat, when the earlier default is already overwritten, so it falls back to a
// fixed 1. Both tags are carried over, so upgrades and evolution bonuses still apply to the
// replaced stat.
void CheckPositive(const std::string& asset, const char* member, ComplexStat& stat) {
    if (stat.Stat.DefaultValue() > 0) return;
    engine::Log::ErrorF("AttackerStats {}: {} must be above 0, not {}; 1 is used", asset, member,
                        stat.Stat.DefaultValue());
    stat = ComplexStat(1, stat.Stat.Tag(), stat.Tag);
}

} // namespace

void from_json(const nlohmann::json& json, AttackerStats& stats) {
    const std::string name = LevelAssetName(stats);
    BaseEnemyAttackBehaviour::Settings& common = stats.Common;
    // Absence is tested first because it is no error: the lookup's fallback text would otherwise
    // be reported as an unknown priority.
    if (json.contains("Priority")) {
        const std::string priority = json.value("Priority", std::string());
        if (auto parsed = PriorityNamed(priority)) common.Priority = *parsed;
        else
            engine::Log::ErrorF("AttackerStats {}: unknown priority '{}'; the closest to the gate go first", name,
                                priority);
    }
    if (json.contains("Targets")) {
        const std::string targets = json.value("Targets", std::string());
        if (auto parsed = TypeNamed(targets)) common.TargetEnemyType = *parsed;
        else engine::Log::ErrorF("AttackerStats {}: unknown targets '{}'; it hits the ground", name, targets);
    }
    ReadPositive(json, name, "AttackDelay", common.AttackDelay);
    ReadStat(json, "Damage", common.Damage);
    ReadStat(json, "AttackSpeed", common.AttackSpeed);
    // The attack speed divides the attack period, so a value of 0 with no bonus would make the
    // wait between attacks infinite.
    CheckPositive(name, "AttackSpeed", common.AttackSpeed);
    ReadStat(json, "Range", common.AttackRange);
    ReadStat(json, "CritChance", common.CritChance);
    ReadStat(json, "TargetCount", common.TargetCount);

    stats.Projectile = json.value("Projectile", stats.Projectile);
    ReadPositive(json, name, "ProjectileSpeed", stats.ProjectileSpeed);
    if (auto arc = json.find("ProjectileArc"); arc != json.end()) from_json(*arc, stats.ProjectileArc);

    ReadStat(json, "ExtraGroundDamage", stats.ExtraGroundDamage);
    ReadStat(json, "ExtraAirDamage", stats.ExtraAirDamage);
    ReadStat(json, "CanAttackGround", stats.CanAttackGround);
    stats.Explosion = json.value("Explosion", stats.Explosion);
    stats.DelayBetweenExplosions = json.value("DelayBetweenExplosions", stats.DelayBetweenExplosions);
    ReadStat(json, "ExplosionRange", stats.ExplosionRange);
    ReadStat(json, "ExplosionCount", stats.ExplosionCount);
    ReadStat(json, "IgniteDamagePercent", stats.IgniteDamagePercent);
}
