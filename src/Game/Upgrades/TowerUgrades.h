#pragma once

#include "Game/Upgrades/TowerUpgradesSaveData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <memory>
#include <string>
#include <vector>

class InventorySystem;
class SaveSystem;
class TowerLevelInfo;
class Upgrades;

/// Sells tower levels: each tower kind's levels are bought one after the other with DreamEssence,
/// and each bought level raises the permanent upgrades it names by one level. Keeps the level of
/// each kind in the record "TowerUpgradesSaveData". A component of the composition root's template,
/// alive for the whole run.
class TowerUgrades : public engine::Component {
public:
    TowerUgrades();
    ~TowerUgrades() override;

    /// The tower kinds; scene data, not read by the code.
    void SetTowerLevelInfos(std::vector<const TowerLevelInfo*> infos) { _towerLevelInfos = std::move(infos); }
    const std::vector<const TowerLevelInfo*>& TowerLevelInfos() const { return _towerLevelInfos; }

    /// Inject method: where the record is saved, who pays the levels, whose upgrades they raise
    /// (long-lived services).
    void Initialize(SaveSystem& saveSystem, InventorySystem& inventorySystem, Upgrades& upgrades);

    /// The index of the highest level bought of `info`'s kind; -1 when none is (or before the first
    /// frame, while there is no record).
    int GetCurrentLevel(const TowerLevelInfo& info) const;
    /// The price of the level after the current one; -1 when the current level is the last one.
    int GetUpgradePrice(const TowerLevelInfo& info) const;
    /// Buys the next level: spends its price (a short balance is refused by the wallet with its
    /// warning, and the level is bought all the same: callers check the balance), records it and
    /// raises each owned upgrade the level names by one level. At the last level it is refused with
    /// an error and nothing changes.
    void PurchaseLevelUpgrade(const TowerLevelInfo& info);

protected:
    /// Creates the record and registers it as "TowerUpgradesSaveData".
    void OnStart() override;

private:
    std::string NameOf(const TowerLevelInfo& info) const;

    std::vector<const TowerLevelInfo*> _towerLevelInfos;
    std::unique_ptr<TowerUpgradesSaveData> _saveData;
    engine::Weak<SaveSystem> _saveSystem;
    InventorySystem* _inventorySystem = nullptr;
    engine::Weak<Upgrades> _upgrades;
};
