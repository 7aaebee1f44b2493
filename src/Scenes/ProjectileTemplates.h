#pragma once

namespace engine {
class Engine;
}

/// Template paths of the towers' projectiles and of the teddy bomb's blast.
inline constexpr const char* BallistaArrowTemplatePath = "Projectiles/BallistaArrow";
inline constexpr const char* DartTemplatePath = "Projectiles/Dart";
inline constexpr const char* TeddyBombTemplatePath = "Projectiles/TeddyBomb";
inline constexpr const char* TeddyBlastTemplatePath = "Projectiles/TeddyBlast";

/// Registers the projectiles (a sprite that turns to face its flight) and the blast (its sprite,
/// its TeddyLauncherExplosion and the blast sound it waits out before it removes itself).
void RegisterProjectileTemplates(engine::Engine& engine);
