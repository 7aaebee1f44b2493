#pragma once

#include "Framework/Stats/UpgradeableStat.h"
#include "Game/Grid/IEvolutionBonusProvider.h"
#include "Game/Grid/Interactable.h"

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Weak.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct UpgradeTag;
class UpgradeStatsSystem;

/// A tower on a foundation, carrying one attacker below it. Its level (the tower kind's permanent
/// level) gates its evolve actions; its evolutions' bonuses reach the attacker by tag name; its
/// Worth (build cost plus every evolve cost) is refunded when it is destroyed.
class BaseTower : public Interactable, public IEvolutionBonusProvider {
public:
    /// Raised whenever an evolution registers with the tower.
    engine::Event<> OnEvolved;

    /// Inject-marked.
    void Initialize(UpgradeStatsSystem& upgradeStatsSystem);

    /// Template data: the level before any tower level is bought, and the kind's level tag (an asset
    /// that outlives the tower; null: the level never follows the menus). Set before the tower starts.
    void SetUpgradeLevel(double defaultValue, const UpgradeTag* tag);
    const UpgradeableStat& UpgradeLevel() const { return *_upgradeLevel; }

    /// Writes the tower's level, without its fraction, into every evolve action of its list, also
    /// those not offered while a wave runs.
    void SetupEvolutionInfos();

    bool CanInteractWith() override { return true; }
    /// Sum over the active evolutions on the tower and below it whose tag has `tag`'s name.
    float GetBonus(const EvolutionTag& tag, float defaultValue) override;
    void RegisterEvolution(TowerEvolution& towerEvolution) override;
    void SubscribeToEvolution(const EvolutionTag& evolutionTag, std::function<void()> onEvolution) override;

protected:
    /// Registers the level with the stat system (for the tower's lifetime), then writes it into
    /// the evolve actions.
    void OnStart() override;
    /// Refunds the Worth through the board, unless the board itself is going.
    void OnDestroy() override;

private:
    /// Every evolution on the tower and below it, inactive ones too, in hierarchy order; found
    /// again only when the tower's hierarchy changed since the last look.
    const std::vector<TowerEvolution*>& Evolutions();

    std::vector<TowerEvolution*> _evolutions;
    std::optional<std::uint64_t> _evolutionsRevision;
    std::optional<UpgradeableStat> _upgradeLevel{std::in_place};
    std::map<const EvolutionTag*, std::function<void()>> _onEvolution;
    engine::Weak<UpgradeStatsSystem> _upgradeStatsSystem;
    /// Declared after the level so that it ends the registration before the stat goes.
    engine::Subscription _upgradeLevelRegistration;
};
