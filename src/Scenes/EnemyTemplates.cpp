#include "Scenes/EnemyTemplates.h"

#include "Game/GameLayers.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/EnemyStats.h"
#include "Game/Grid/EnemyTag.h"
#include "Game/Grid/HitFlashClipSwitch.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

#include <string>
#include <vector>

namespace {

/// What tells one kind from another, besides the numbers of its stats asset.
struct EnemyKind {
    const char* TemplatePath;
    /// The name of its EnemyStats and EnemyTag assets.
    const char* Name;
    const char* AnimationSet;
    std::vector<const char*> DeathSounds;
};

const std::vector<EnemyKind>& EnemyKinds() {
    static const std::vector<EnemyKind> kinds{
        {WalkerTemplatePath, "Walker", "EnemyWalker", {"enemy_death"}},
        {RunnerTemplatePath, "Runner", "EnemyRunner", {"enemy_runner_death"}},
        {BruteTemplatePath, "Brute", "EnemyBrute", {"enemy_brute_death"}},
        {FlyerTemplatePath, "Flyer", "EnemyFlyer", {"enemy_flyer_death"}},
    };
    return kinds;
}

constexpr const char* WalkClip = "Walk";
/// About the width of the body, so the attackers' circles find it and the gate's trigger meets it
/// on the path's last point.
constexpr float BodyRadius = 0.3f;
/// Enemies are drawn over the board's cells and buildings.
constexpr int EnemySortingOrder = 10;
constexpr int PortalSortingOrder = 1;

std::vector<const engine::AudioClip*> LoadSounds(engine::Engine& engine, const EnemyKind& kind) {
    std::vector<const engine::AudioClip*> sounds;
    engine::AudioSystem* audio = engine.Audio();
    // A run without audio (a bare test engine) has nothing to play them on.
    if (!audio) return sounds;
    for (const char* name : kind.DeathSounds)
        if (const engine::AudioClip* clip = audio->LoadClip(name)) sounds.push_back(clip);
    return sounds;
}

void BuildEnemy(engine::GameObject& root, engine::Engine& engine, const EnemyKind& kind) {
    engine::AssetCache& assets = engine.Assets();
    root.SetName(kind.Name);
    root.SetLayer(GameLayers::Enemies);

    engine::GameObject& body = root.AddChild("Body");
    body.AddComponent<engine::MaterialProperties>().SetColor(Enemy::BlackProperty, engine::Color::Black());
    auto& animation = body.AddComponent<engine::ClipPlayer>();
    animation.SetSortingOrder(EnemySortingOrder);
    if (const auto* set = assets.Get<engine::AnimationSet>(kind.AnimationSet)) {
        animation.SetAnimationSet(set);
        animation.Play(WalkClip);
    } else {
        engine::Log::ErrorF("Enemy template {}: no animation set {}", kind.TemplatePath, kind.AnimationSet);
    }
    body.AddComponent<HitFlashClipSwitch>();

    auto& enemy = root.AddComponent<Enemy>();
    if (const auto* stats = assets.Get<EnemyStats>(kind.Name)) enemy.SetStats(stats->Values());
    else engine::Log::ErrorF("Enemy template {}: no EnemyStats {}", kind.TemplatePath, kind.Name);
    enemy.SetEnemyTag(assets.Get<EnemyTag>(kind.Name));
    enemy.SetDeathSounds(LoadSounds(engine, kind));
    root.AddComponent<engine::CircleCollider>().SetRadius(BodyRadius);
}

/// Nearly a cell wide, so the rift reads as the cell it stands on.
constexpr float PortalSize = 0.9f;

void BuildEnemyPortal(engine::GameObject& root) {
    root.SetName("EnemyPortal");
    root.AddComponent<EnemyPortal>();
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite("portal");
    sprite.SetSize({PortalSize, PortalSize});
    sprite.SetSortingOrder(PortalSortingOrder);
}

} // namespace

void RegisterEnemyTemplates(engine::Engine& engine) {
    for (const EnemyKind& kind : EnemyKinds())
        engine.Templates().Register(kind.TemplatePath,
                                    [&engine, &kind](engine::GameObject& root) { BuildEnemy(root, engine, kind); });
    engine.Templates().Register(EnemyPortalTemplatePath, BuildEnemyPortal);
}
