#pragma once

#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/BoardTestBed.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/TowerEvolution.h"

#include "engine/log/LogCapture.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>

namespace towertest {

inline constexpr const char* FixtureTowerPath = "Towers/Fixture";
inline constexpr float FixtureRange = 2.5f;

/// An attacker that never shoots: only its place under the tower and its range circle matter.
class FixtureAttacker : public BaseEnemyAttackBehaviour {
public:
    void UseRange(engine::CircleCollider& collider) { _rangeCollider = collider.GetWeakAs<engine::CircleCollider>(); }

protected:
    void Attack() override {}
};

/// The shipped board with a stat system, and a fixture tower template: a BaseTower with an
/// "Attacker" child carrying a FixtureAttacker and its range circle.
class TowerTestBed : public BoardTestBed {
protected:
    void LoadBoard(const std::function<void(engine::Scene&)>& furnish = {}) {
        engine.Templates().Register(FixtureTowerPath, [](engine::GameObject& root) {
            root.SetName("Tower");
            root.AddComponent<BaseTower>();
            auto& attackerObject = root.AddChild("Attacker");
            auto& range = attackerObject.AddComponent<engine::CircleCollider>();
            range.SetRadius(FixtureRange);
            auto& attacker = attackerObject.AddComponent<FixtureAttacker>();
            attacker.UseRange(range);
            // The attacker sizes its circle from its range stat when it starts.
            BaseEnemyAttackBehaviour::Settings settings;
            settings.AttackRange = BaseEnemyAttackBehaviour::ComplexStat{FixtureRange};
            attacker.SetSettings(settings);
        });
        Load([this, furnish](engine::Scene& built) {
            stats = &built.CreateRoot("stats").AddComponent<UpgradeStatsSystem>();
            Provide(*stats);
            if (furnish) furnish(built);
        });
        Frame();
    }

    /// A foundation on cell (1, 1), built through the shipped foundation action.
    Foundation& BuildFoundation() {
        Cell* cell = grid->GetCell(1, 1);
        engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation")->Activate(*cell);
        return *cell->GetGameObject().GetComponentInChildren<Foundation>();
    }

    /// A fixture tower of `cost` on a new foundation; not started until the next frame.
    BaseTower& BuildTower(int cost = 100) {
        buildTower.SetTowerPrefab(FixtureTowerPath);
        buildTower.Cost = cost;
        Foundation& foundation = BuildFoundation();
        buildTower.Activate(foundation);
        return *foundation.GetGameObject().GetComponentInChildren<BaseTower>();
    }

    /// An evolution of `tag` placed under `parent` (the tower or an object below it).
    TowerEvolution& AddEvolution(engine::GameObject& parent, const EvolutionTag& tag, float value,
                                 TowerEvolution::EvolutionBonusType type) {
        auto& evolution = parent.AddChild("Evolution").AddComponent<TowerEvolution>();
        evolution.Configure(&tag, value, type);
        return evolution;
    }

    static EvolutionTag Tag(const std::string& name) {
        EvolutionTag tag;
        tag.SetName(name);
        return tag;
    }

    UpgradeStatsSystem* stats = nullptr;
    BuildTowerInteractableAction buildTower;
};

} // namespace towertest
