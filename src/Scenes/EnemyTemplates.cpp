#include "Scenes/EnemyTemplates.h"

#include "Game/GameLayers.h"
#include "Game/Grid/DisplayDamage.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyHealthBar.h"
#include "Game/Grid/EnemyHealthBarText.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/EnemyStats.h"
#include "Game/Grid/EnemyTag.h"
#include "Game/Grid/HitFlashClipSwitch.h"
#include "Scenes/HeightSortParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Palette.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    /// Where its health bar floats, just over its head.
    float BarHeight;
    /// Whether the bar carries a "health / maximum" label: only the brute, whose health lasts.
    bool HealthLabel;
};

const std::vector<EnemyKind>& EnemyKinds() {
    static const std::vector<EnemyKind> kinds{
        {WalkerTemplatePath, "Walker", "EnemyWalker", {"enemy_death"}, 0.62f, false},
        {RunnerTemplatePath, "Runner", "EnemyRunner", {"enemy_runner_death"}, 0.62f, false},
        {BruteTemplatePath, "Brute", "EnemyBrute", {"enemy_brute_death"}, 0.78f, true},
        {FlyerTemplatePath, "Flyer", "EnemyFlyer", {"enemy_flyer_death"}, 0.75f, false},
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
/// Inside the enemy's unit the bar is drawn over its body.
constexpr int HealthBackgroundSortingOrder = EnemySortingOrder + 1;
constexpr int HealthBarSortingOrder = EnemySortingOrder + 2;
constexpr int HealthLabelSortingOrder = EnemySortingOrder + 3;
constexpr engine::Vector2 HealthBarSize{0.64f, 0.1f};
constexpr engine::Color HealthBackgroundColor{1, 1, 1, 0.9f};
/// The label's canvas: units per world unit, its size and its text's size in those units.
constexpr float LabelUnitsPerWorldUnit = 100;
constexpr engine::Vector2 LabelSize{160, 32};
constexpr float LabelFontSize = 20;
constexpr float LabelGap = 0.14f;

std::vector<const engine::AudioClip*> LoadSounds(engine::Engine& engine, const EnemyKind& kind) {
    std::vector<const engine::AudioClip*> sounds;
    engine::AudioSystem* audio = engine.Audio();
    // A run without audio (a bare test engine) has nothing to play them on.
    if (!audio) return sounds;
    for (const char* name : kind.DeathSounds)
        if (const engine::AudioClip* clip = audio->LoadClip(name)) sounds.push_back(clip);
    return sounds;
}

engine::SpriteRenderer& AddBarPart(engine::GameObject& parent, const char* name, const char* sprite,
                                   engine::Color color, int order) {
    engine::GameObject& part = parent.AddChild(name);
    // Pivot on the left end, so the bar shrinks towards it.
    part.GetTransform().SetLocalPosition({-HealthBarSize.x / 2, 0});
    auto& renderer = part.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(HealthBarSize);
    renderer.SetPivot({0, 0.5f});
    renderer.SetTint(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

/// "health / maximum" over the bar, on a small world-space canvas of its own.
void AddHealthLabel(engine::GameObject& bar) {
    engine::GameObject& label = bar.AddChild("HealthLabel");
    label.GetTransform().SetLocalPosition({0, LabelGap});
    engine::RectTransform::Of(label);
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas.SetReferenceResolution(LabelSize);
    canvas.SetSortingOrder(HealthLabelSortingOrder);
    label.GetTransform().SetLocalScale({1 / LabelUnitsPerWorldUnit, 1 / LabelUnitsPerWorldUnit});
    engine::GameObject& textObject = SceneWidgets::AddStretched(label, "Text");
    engine::Text& text = SceneWidgets::AddLabel(textObject, "", LabelFontSize, Palette::Text);
    label.AddComponent<EnemyHealthBarText>().SetText(&text);
}

/// A bar over the head that shows for a moment after each hit.
void AddHealthBar(engine::GameObject& root, const EnemyKind& kind) {
    engine::GameObject& bar = root.AddChild("HealthBar");
    bar.GetTransform().SetLocalPosition({0, kind.BarHeight});
    engine::SpriteRenderer& background =
        AddBarPart(bar, "Background", "enemy_health_back", HealthBackgroundColor, HealthBackgroundSortingOrder);
    engine::SpriteRenderer& fill = AddBarPart(bar, "Bar", "enemy_health_bar", Palette::Danger, HealthBarSortingOrder);
    bar.AddComponent<EnemyHealthBar>().SetParts(&fill, &background);
    if (kind.HealthLabel) AddHealthLabel(bar);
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
    root.AddComponent<DisplayDamage>();
    AddHealthBar(root, kind);
    AddHeightSort(root);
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
