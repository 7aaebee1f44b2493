#pragma once

#include "Game/Grid/BaseEnemyAttackBehaviour.h"

#include "engine/tween/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

/// The numbers a designer tunes for one attacker kind (data asset "AttackerStats"): the common
/// settings of every attacker, its projectile, and the extras of the ballista, the dart sprayer
/// and the teddy launcher (a kind reads only its own).
class AttackerStats {
public:
    BaseEnemyAttackBehaviour::Settings Common;
    /// Template path of the projectile.
    std::string Projectile;
    float ProjectileSpeed = 10;
    engine::AnimationCurve ProjectileArc = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Ballista: factors against ground and against air.
    BaseEnemyAttackBehaviour::ComplexStat ExtraGroundDamage{1};
    BaseEnemyAttackBehaviour::ComplexStat ExtraAirDamage{1};
    // Dart sprayer: the grounding evolution's tag; its air bonus is ExtraAirDamage, an amount.
    BaseEnemyAttackBehaviour::ComplexStat CanAttackGround;
    // Teddy launcher.
    std::string Explosion;
    float DelayBetweenExplosions = 1;
    BaseEnemyAttackBehaviour::ComplexStat ExplosionRange;
    BaseEnemyAttackBehaviour::ComplexStat ExplosionCount{1};
    BaseEnemyAttackBehaviour::ComplexStat IgniteDamagePercent;

    /// Reads "Priority" (a priority name), "Targets" ("None", "Ground", "Air" or "GroundAndAir"),
    /// "AttackDelay", the stats "Damage", "AttackSpeed", "Range", "CritChance", "TargetCount"
    /// (each {"DefaultValue", "Tag": an UpgradeTag, "Evolution": an EvolutionTag}), "Projectile",
    /// "ProjectileSpeed", "ProjectileArc" (a curve) and the kinds' "ExtraGroundDamage",
    /// "ExtraAirDamage", "CanAttackGround", "Explosion", "DelayBetweenExplosions", "ExplosionRange",
    /// "ExplosionCount", "IgniteDamagePercent". Missing members keep their defaults; an unknown
    /// name, an attack speed, attack delay or projectile speed of 0 or less is logged with the
    /// asset's name and the default is kept.
    friend void from_json(const nlohmann::json& json, AttackerStats& stats);
};
