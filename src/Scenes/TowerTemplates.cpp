/*
 * Builds a tower as a small tree: the root holds the collider, the BaseTower and its actions, a
 * child holds the attack, and a grandchild holds the drawn body. A table maps each kind's name to
 * the function that adds its attacker, and asset names are formed from the same kind name. Missing
 * actions, level tags or animation sets are logged and the build goes on; an unknown kind stops
 * it.
 */
#include "Scenes/TowerTemplates.h"

#include "Framework/Stats/UpgradeTag.h"
#include "Game/GameLayers.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/Grid/TowerAnimation.h"
#include "Scenes/AttackerParts.h"
#include "Scenes/HeightSortParts.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

#include <string>

namespace {

/// In front of foundations (-1) and cells (0), so a tap on a tower picks the tower.
constexpr float TowerDepth = -2;
/// Above the foundation (2) and below the evolution add-ons (4).
constexpr int TowerSortingOrder = 3;
constexpr const char* IdleClip = "Idle";

// Name does double duty: it is the lookup key and the stem of the kind's asset names, so renaming
// a kind also changes which assets are loaded.
struct TowerKind {
    const char* Name;
    void (*AddAttacker)(engine::GameObject&, engine::AssetCache&);
};

constexpr TowerKind Kinds[] = {
    {"Ballista", AddBallistaAttacker},
    {"Teddy", AddTeddyLauncherAttacker},
    {"Plasma", AddDartSprayerAttacker},
};

// The match is exact and case-sensitive. The pointer returned leads into the constant table, so it
// stays valid; null means no such kind.
const TowerKind* FindKind(const std::string& name) {
    for (const TowerKind& kind : Kinds)
        if (name == kind.Name) return &kind;
    return nullptr;
}

/// A new tower offers its kind's first two evolutions and the sale; each evolution hands on the rest.
Interactable::Actions FirstActions(engine::AssetCache& assets, const std::string& kind) {
    // For "Ballista" the evolutions looked up are "BallistaEvolution1" and "BallistaEvolution2".
    // Whatever is missing is logged and left out, so the list holds no null entries and may even
    // be empty.
    Interactable::Actions actions;
    for (const std::string evolution : {kind + "Evolution1", kind + "Evolution2"}) {
        if (EvolveTower* evolve = assets.Get<EvolveTower>(evolution)) actions.push_back(evolve);
        else engine::Log::ErrorF("Tower {}: no evolve action {}", kind, evolution);
    }
    if (auto* sell = assets.Get<DestroyInteractableAction>("Destroy")) actions.push_back(sell);
    else engine::Log::ErrorF("Tower {}: no sell action \"Destroy\"", kind);
    return actions;
}

engine::ClipPlayer& AddDrawnTower(engine::GameObject& attacker, engine::AssetCache& assets, const std::string& kind) {
    engine::GameObject& body = attacker.AddChild("Body");
    auto& animation = body.AddComponent<engine::ClipPlayer>();
    animation.SetSortingOrder(TowerSortingOrder);
    const std::string setName = "Tower" + kind;
    // Without a set the player is still returned, with nothing playing, so the caller can wire it
    // up either way.
    if (const auto* set = assets.Get<engine::AnimationSet>(setName)) {
        animation.SetAnimationSet(set);
        animation.Play(IdleClip);
    } else {
        engine::Log::ErrorF("Tower {}: no animation set {}", kind, setName);
    }
    return animation;
}

} // namespace

void BuildTowerTemplate(engine::GameObject& root, engine::AssetCache& assets, const char* kindName) {
    const TowerKind* kind = FindKind(kindName);
    // Checked before the root is touched, so an unknown name leaves the object as it came.
    if (!kind) {
        engine::Log::ErrorF("No tower kind named {}", kindName);
        return;
    }
    root.SetName(kind->Name);
    root.SetLayer(GameLayers::Board);
    root.AddComponent<engine::BoxCollider>().SetDepth(TowerDepth);
    auto& tower = root.AddComponent<BaseTower>();
    tower.SetInfos(FirstActions(assets, kind->Name));
    // "Teddy" gives the tag name "TeddyLevel".
    const std::string levelTag = std::string(kind->Name) + "Level";
    const UpgradeTag* level = assets.Get<UpgradeTag>(levelTag);
    if (!level) engine::Log::ErrorF("Tower {}: no level upgrade tag {}", kind->Name, levelTag);
    // Runs even when the tag was not found, in which case the level is a null pointer.
    tower.SetUpgradeLevel(0, level);

    engine::GameObject& attacker = root.AddChild("Attacker");
    // The body comes first because TowerAnimation, added to the attacker below, needs a pointer to
    // its ClipPlayer.
    engine::ClipPlayer& animation = AddDrawnTower(attacker, assets, kind->Name);
    kind->AddAttacker(attacker, assets);
    attacker.AddComponent<TowerAnimation>().SetAnimation(&animation);
    AddHeightSort(root, 0, false);
}

// The builders hold the asset cache by reference, so it must outlive them. The kind is copied as a
// pointer to a string literal, which lasts for the whole program.
void RegisterTowerTemplates(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    for (const auto& [kind, path] : {std::pair{"Ballista", BallistaTemplatePath}, std::pair{"Teddy", TeddyTemplatePath},
                                     std::pair{"Plasma", PlasmaTemplatePath}})
        engine.Templates().Register(
            path, [&assets, kind](engine::GameObject& root) { BuildTowerTemplate(root, assets, kind); });
}
