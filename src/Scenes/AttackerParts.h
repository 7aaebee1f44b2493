#pragma once

namespace engine {
class AssetCache;
class GameObject;
} // namespace engine
class BaseEnemyAttackBehaviour;

/// The asset names of the three tower kinds' attacker numbers ("AttackerStats").
inline constexpr const char* BallistaAttackerStats = "Ballista";
inline constexpr const char* TeddyAttackerStats = "Teddy";
inline constexpr const char* PlasmaAttackerStats = "Plasma";

/// Each puts one kind's attacker on `object` (the attacker's own object under the tower) from its
/// "AttackerStats" asset: the attacker, its range circle (a trigger; the object goes on the ranges'
/// layer) and a "SpawnPoint" child its projectiles start from. The shot is timed by the "Shoot" clip
/// of the first clip player on `object` or below it. Without the asset nothing is added, with an error.
void AddBallistaAttacker(engine::GameObject& object, engine::AssetCache& assets);
void AddDartSprayerAttacker(engine::GameObject& object, engine::AssetCache& assets);
void AddTeddyLauncherAttacker(engine::GameObject& object, engine::AssetCache& assets);

/// The same for any attacker from its own "AttackerStats" asset `statsName` (a hero's): a single-target
/// arrow thrower, or a melee attacker that hits every enemy inside its range around it at once. Null,
/// with an error, without the asset.
BaseEnemyAttackBehaviour* AddArrowAttacker(engine::GameObject& object, engine::AssetCache& assets,
                                           const char* statsName);
BaseEnemyAttackBehaviour* AddMeleeAttacker(engine::GameObject& object, engine::AssetCache& assets,
                                           const char* statsName);
