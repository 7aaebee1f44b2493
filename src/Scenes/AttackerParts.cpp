#include "Scenes/AttackerParts.h"

#include "Game/GameLayers.h"
#include "Game/Grid/AttackerStats.h"
#include "Game/Grid/BallistaArrowAttackerBehaviour.h"
#include "Game/Grid/DartSprayerAttackerBehaviour.h"
#include "Game/Grid/EnemyMeleeAttackerBehaviour.h"
#include "Game/Grid/TeddyLauncherAttackerBehaviour.h"
#include "Scenes/ProjectileTemplates.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

namespace {

/// About the top of a tower's picture, where its shots leave.
constexpr engine::Vector2 SpawnPointOffset{0, 0.5f};

const AttackerStats* StatsOrReport(engine::GameObject& object, engine::AssetCache& assets, const char* name) {
    const auto* stats = assets.Get<AttackerStats>(name);
    if (!stats) engine::Log::ErrorF("'{}' gets no attacker: there is no AttackerStats {}", object.Name(), name);
    return stats;
}

/// The range circle every kind has, sized to the stats' range; the object goes on the ranges' layer.
engine::CircleCollider& AddRangeCircle(engine::GameObject& object, const AttackerStats& stats) {
    object.SetLayer(GameLayers::Ranges);
    auto& range = object.AddComponent<engine::CircleCollider>();
    range.SetTrigger(true);
    // Only its centre and radius are read (the search is a query of the enemies' layer), so it stays
    // out of the broad phase: a hundred enemies inside thirty circles would otherwise be trigger
    // contacts compared every physics step.
    range.SetEnabled(false);
    // Sized now so the range shows right even before the attacker's first frame.
    range.SetRadius(stats.Common.AttackRange.GetValue(nullptr));
    return range;
}

/// The range circle and the spawn point every ranged kind shares, and the kind's common settings.
template <class Attacker>
Attacker& AddRangedAttacker(engine::GameObject& object, const AttackerStats& stats, const char* defaultProjectile) {
    AddRangeCircle(object, stats);
    engine::GameObject& spawnPoint = object.AddChild("SpawnPoint");
    spawnPoint.GetTransform().SetLocalPosition(SpawnPointOffset);

    auto& attacker = object.AddComponent<Attacker>();
    attacker.SetSettings(stats.Common);
    EnemyRangeAttackerBehaviour::ProjectileSettings projectile;
    projectile.Prefab = stats.Projectile.empty() ? defaultProjectile : stats.Projectile;
    projectile.Speed = stats.ProjectileSpeed;
    projectile.Arc = stats.ProjectileArc;
    attacker.SetProjectile(spawnPoint, projectile);
    return attacker;
}

} // namespace

void AddBallistaAttacker(engine::GameObject& object, engine::AssetCache& assets) {
    AddArrowAttacker(object, assets, BallistaAttackerStats);
}

BaseEnemyAttackBehaviour* AddArrowAttacker(engine::GameObject& object, engine::AssetCache& assets,
                                           const char* statsName) {
    const AttackerStats* stats = StatsOrReport(object, assets, statsName);
    if (!stats) return nullptr;
    auto& ballista = AddRangedAttacker<BallistaArrowAttackerBehaviour>(object, *stats, BallistaArrowTemplatePath);
    ballista.SetFactors(stats->ExtraGroundDamage, stats->ExtraAirDamage);
    return &ballista;
}

BaseEnemyAttackBehaviour* AddMeleeAttacker(engine::GameObject& object, engine::AssetCache& assets,
                                           const char* statsName) {
    const AttackerStats* stats = StatsOrReport(object, assets, statsName);
    if (!stats) return nullptr;
    const engine::CircleCollider& range = AddRangeCircle(object, *stats);
    auto& melee = object.AddComponent<EnemyMeleeAttackerBehaviour>();
    melee.SetSettings(stats->Common);
    melee.SetDamageAOE(range.Radius());
    return &melee;
}

void AddDartSprayerAttacker(engine::GameObject& object, engine::AssetCache& assets) {
    const AttackerStats* stats = StatsOrReport(object, assets, PlasmaAttackerStats);
    if (!stats) return;
    auto& sprayer = AddRangedAttacker<DartSprayerAttackerBehaviour>(object, *stats, DartTemplatePath);
    sprayer.SetDartSettings(stats->CanAttackGround, stats->ExtraAirDamage);
}

void AddTeddyLauncherAttacker(engine::GameObject& object, engine::AssetCache& assets) {
    const AttackerStats* stats = StatsOrReport(object, assets, TeddyAttackerStats);
    if (!stats) return;
    auto& launcher = AddRangedAttacker<TeddyLauncherAttackerBehaviour>(object, *stats, TeddyBombTemplatePath);
    TeddyLauncherAttackerBehaviour::ExplosionSettings explosions;
    explosions.Prefab = stats->Explosion.empty() ? TeddyBlastTemplatePath : stats->Explosion;
    explosions.DelayBetweenExplosions = stats->DelayBetweenExplosions;
    explosions.AOERange = stats->ExplosionRange;
    explosions.Count = stats->ExplosionCount;
    explosions.IgniteDamagePercent = stats->IgniteDamagePercent;
    launcher.SetExplosions(explosions);
}
