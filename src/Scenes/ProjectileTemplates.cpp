/*
 * Registers the template builders of three projectiles and one blast. The projectiles share a
 * single builder driven by a table of names, sprites and sizes, while the blast has its own
 * because it also carries a sound. Each builder fills the root object it is handed.
 */
#include "Scenes/ProjectileTemplates.h"

#include "Game/Grid/TeddyLauncherExplosion.h"
#include "Game/ProjectileLookAt.h"
#include "Game/SortingLayers.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

/// Projectiles fly over the towers and the enemies.
constexpr int ProjectileSortingOrder = 20;
// One above ProjectileSortingOrder: both share the Effects layer, so this number alone puts a
// blast over the projectiles.
constexpr int BlastSortingOrder = 21;
constexpr float BlastVolume = 0.5f;

struct ProjectileKind {
    const char* TemplatePath;
    const char* Name;
    const char* Sprite;
    engine::Vector2 Size;
};

void BuildProjectile(engine::GameObject& root, const ProjectileKind& kind) {
    root.SetName(kind.Name);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(kind.Sprite);
    sprite.SetSize(kind.Size);
    sprite.SetSortingOrder(ProjectileSortingOrder);
    sprite.SetSortingLayer(SortingLayers::Effects);
    root.AddComponent<ProjectileLookAt>();
}

// Takes the engine as well as the root, since the clip comes from the engine's audio system.
void BuildTeddyBlast(engine::GameObject& root, engine::Engine& engine) {
    root.SetName("TeddyBlast");
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite("blast_teddy");
    sprite.SetSize({1.2f, 1.2f});
    sprite.SetSortingOrder(BlastSortingOrder);
    sprite.SetSortingLayer(SortingLayers::Effects);
    auto& sound = root.AddComponent<engine::AudioSource>();
    // A run without audio has no clip; the blast then ends right after it goes off.
    if (engine::AudioSystem* audio = engine.Audio()) sound.SetClip(audio->LoadClip("teddy_blast"));
    sound.SetVolume(BlastVolume);
    root.AddComponent<TeddyLauncherExplosion>();
}

} // namespace

void RegisterProjectileTemplates(engine::Engine& engine) {
    // Static because each registered builder keeps a reference to its entry here; a plain local
    // array would be gone once this function returns.
    static const ProjectileKind kinds[] = {
        {BallistaArrowTemplatePath, "BallistaArrow", "projectile_arrow", {0.2f, 0.6f}},
        {DartTemplatePath, "Dart", "projectile_dart", {0.15f, 0.4f}},
        {TeddyBombTemplatePath, "TeddyBomb", "projectile_teddy_bomb", {0.45f, 0.45f}},
    };
    for (const ProjectileKind& kind : kinds)
        engine.Templates().Register(kind.TemplatePath,
                                    [&kind](engine::GameObject& root) { BuildProjectile(root, kind); });
    // The builder holds the engine by reference, so the engine must outlive the registered
    // template.
    engine.Templates().Register(TeddyBlastTemplatePath,
                                [&engine](engine::GameObject& root) { BuildTeddyBlast(root, engine); });
}
