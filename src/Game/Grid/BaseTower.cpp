#include "Game/Grid/BaseTower.h"

#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/TowerEvolution.h"

#include "engine/scene/GameObject.h"

void BaseTower::Initialize(UpgradeStatsSystem& upgradeStatsSystem) {
    _upgradeStatsSystem = upgradeStatsSystem.GetWeakAs<UpgradeStatsSystem>();
}

void BaseTower::SetUpgradeLevel(double defaultValue, const UpgradeTag* tag) {
    _upgradeLevelRegistration.Dispose();
    _upgradeLevel.emplace(defaultValue, tag);
}

void BaseTower::OnStart() {
    if (UpgradeStatsSystem* stats = _upgradeStatsSystem.Get())
        _upgradeLevelRegistration = stats->RegisterStatScoped(*_upgradeLevel);
    SetupEvolutionInfos();
}

void BaseTower::SetupEvolutionInfos() {
    const int level = static_cast<int>(_upgradeLevel->Value());
    // The full list, not Infos(): an evolve hidden while a wave runs must not show a stale lock after it.
    for (InteractableActionBase* action : AllInfos())
        if (auto* evolve = dynamic_cast<EvolveTower*>(action)) evolve->SetCurrentTowerLevel(level);
}

float BaseTower::GetBonus(const EvolutionTag& tag, float defaultValue) {
    float bonus = 0;
    for (const TowerEvolution* evolution : Evolutions())
        // Active in the hierarchy is what a walk of the tower's active objects reaches.
        if (evolution->GetGameObject().ActiveInHierarchy() && evolution->IsEnabled() && evolution->Tag() &&
            evolution->Tag()->Name() == tag.Name())
            bonus += evolution->GetBonus(defaultValue);
    return bonus;
}

const std::vector<TowerEvolution*>& BaseTower::Evolutions() {
    // Every attacker asks on every physics step; the hierarchy seldom changes in between.
    const std::uint64_t revision = GetGameObject().HierarchyRevision();
    if (_evolutionsRevision != revision) {
        _evolutions = GetGameObject().GetComponentsInChildren<TowerEvolution>(true);
        _evolutionsRevision = revision;
    }
    return _evolutions;
}

void BaseTower::RegisterEvolution(TowerEvolution& towerEvolution) {
    if (auto found = _onEvolution.find(towerEvolution.Tag()); found != _onEvolution.end() && found->second)
        found->second();
    OnEvolved.Invoke();
}

void BaseTower::SubscribeToEvolution(const EvolutionTag& evolutionTag, std::function<void()> onEvolution) {
    _onEvolution[&evolutionTag] = std::move(onEvolution);
}

void BaseTower::OnDestroy() {
    _upgradeLevelRegistration.Dispose();
    GridController* grid = GetGridController();
    // When the board itself goes (its scene closes) nothing is being sold, so nothing is refunded.
    if (grid && !grid->IsDestroyed() && grid->IsActiveAndEnabled()) grid->TowerDestroyed(*this);
}
