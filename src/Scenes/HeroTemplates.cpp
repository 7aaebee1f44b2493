#include "Scenes/HeroTemplates.h"

#include "Game/GameLayers.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/HeroSystem/BaseHero.h"
#include "Game/HeroSystem/HeroProjectile.h"
#include "Scenes/AttackerParts.h"
#include "Scenes/HeightSortParts.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

#include <string>

namespace {

/// What tells one hero from the other, besides its numbers and its rig.
struct HeroKind {
    const char* Name;
    const char* TemplatePath;
    /// Puts the kind's attacker on the attacker object from the kind's stats asset.
    BaseEnemyAttackBehaviour* (*AddAttacker)(engine::GameObject&, engine::AssetCache&, const char*);
    /// Adds the hero component of the kind to the root.
    BaseHero& (*AddHero)(engine::GameObject&);
};

BaseHero& AddMeleeHero(engine::GameObject& root) { return root.AddComponent<BaseHero>(); }
BaseHero& AddRangedHero(engine::GameObject& root) { return root.AddComponent<HeroProjectile>(); }

constexpr HeroKind Kinds[] = {
    {"Pillowguard", PillowguardTemplatePath, AddMeleeAttacker, AddMeleeHero},
    {"Starling", StarlingTemplatePath, AddArrowAttacker, AddRangedHero},
};

const HeroKind* FindKind(const std::string& name) {
    for (const HeroKind& kind : Kinds)
        if (name == kind.Name) return &kind;
    return nullptr;
}

/// About the width of the body, so a tap on the figure picks it.
constexpr float BodyRadius = 0.4f;
/// The body's centre above the hero's feet.
constexpr engine::Vector2 BodyOffset{0, 0.1f};
/// Heroes are drawn over enemies (10) and the board's buildings.
constexpr int HeroSortingOrder = 12;
constexpr int MarkSortingOrder = 13;
constexpr engine::Vector2 MarkSize{0.45f, 0.45f};
constexpr const char* IdleClip = "IdleBack";
/// The attacker times its shot by half of the hero's own attack clip.
constexpr const char* AttackClip = "Attack";

engine::ClipPlayer& AddHolder(engine::GameObject& root, engine::AssetCache& assets, const std::string& name) {
    engine::GameObject& holder = root.AddChild("Holder");
    auto& animation = holder.AddComponent<engine::ClipPlayer>();
    animation.SetSortingOrder(HeroSortingOrder);
    const std::string setName = "Hero" + name;
    if (const auto* set = assets.Get<engine::AnimationSet>(setName)) {
        animation.SetAnimationSet(set);
        animation.Play(IdleClip);
    } else {
        engine::Log::ErrorF("Hero {}: no animation set {}", name, setName);
    }
    return animation;
}

engine::GameObject& AddSelectionMark(engine::GameObject& root) {
    engine::GameObject& mark = root.AddChild("SelectionMark");
    auto& sprite = mark.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite("hero_selection_mark");
    sprite.SetSize(MarkSize);
    sprite.SetSortingOrder(MarkSortingOrder);
    mark.SetActive(false);
    return mark;
}

} // namespace

void BuildHeroTemplate(engine::GameObject& root, engine::AssetCache& assets, const char* name) {
    const HeroKind* kind = FindKind(name);
    if (!kind) {
        engine::Log::ErrorF("No hero named {}", name);
        return;
    }
    root.SetName(kind->Name);
    root.SetLayer(GameLayers::Heroes);
    auto& body = root.AddComponent<engine::CircleCollider>();
    body.SetRadius(BodyRadius);
    body.SetOffset(BodyOffset);

    engine::ClipPlayer& animation = AddHolder(root, assets, kind->Name);
    engine::GameObject& mark = AddSelectionMark(root);
    engine::GameObject& attackerObject = root.AddChild("Attacker");
    if (BaseEnemyAttackBehaviour* attacker = kind->AddAttacker(attackerObject, assets, kind->Name)) {
        attacker->SetAnimation(animation);
        attacker->SetAttackAnimationName(AttackClip);
    }

    BaseHero& hero = kind->AddHero(root);
    hero.SetSkeletonAnimation(animation);
    hero.SetHeroSelectedIndicator(mark);
    hero.SetDontMove(false);
    AddHeightSort(root);
}

void RegisterHeroTemplates(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    for (const HeroKind& kind : Kinds) {
        const char* name = kind.Name;
        engine.Templates().Register(
            kind.TemplatePath, [&assets, name](engine::GameObject& root) { BuildHeroTemplate(root, assets, name); });
    }
}
