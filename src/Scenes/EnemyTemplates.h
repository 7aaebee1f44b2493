#pragma once

namespace engine {
class Engine;
}

/// Template paths of the four enemy kinds, as the waves' groups name them.
inline constexpr const char* WalkerTemplatePath = "Enemies/Walker";
inline constexpr const char* RunnerTemplatePath = "Enemies/Runner";
inline constexpr const char* BruteTemplatePath = "Enemies/Brute";
inline constexpr const char* FlyerTemplatePath = "Enemies/Flyer";
/// The portal a set-up action places on a cell.
inline constexpr const char* EnemyPortalTemplatePath = "Prefabs/EnemyPortal";

/// Registers the enemy templates and the portal template. An enemy is a root on the enemies'
/// layer carrying the Enemy (its stats from the "EnemyStats" asset of its kind, its "EnemyTag", its
/// death sounds) and the collider the gate's trigger and the attackers find; its first child carries
/// the walking clip player and the material of its hit flash.
void RegisterEnemyTemplates(engine::Engine& engine);
