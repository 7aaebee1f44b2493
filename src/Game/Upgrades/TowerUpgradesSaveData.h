#pragma once

#include "Framework/Save/IHaveSaveState.h"

#include <string>
#include <vector>

/// The saved tower levels, "TowerUpgradesSaveData": one entry per tower kind with at least one
/// level bought, in order of first purchase.
class TowerUpgradesSaveData : public IHaveSaveState {
public:
    /// A tower kind (its TowerLevelInfo asset name) and the index of its highest level bought.
    struct TowerSaveInfo {
        std::string Name;
        int CurrentLevel = 0;
    };

    /// CurrentLevel of the first entry named `towerName`, or -1 when nothing is bought.
    int GetTowerLevel(const std::string& towerName) const;
    /// Raises the first entry named `towerName` by one and returns its new level; appends an entry
    /// at level 0 (and returns 0) when there is none.
    int PurchaseTowerLevel(const std::string& towerName);
    const std::vector<TowerSaveInfo>& TowerSaveInfos() const { return _towerSaveInfos; }

    /// Digest of the number of entries, then each entry's CurrentLevel.
    Hash128 GetHash() const override;
    /// Replaces the entries when "_towerSaveInfos" is an array of objects (an entry's missing or
    /// wrongly typed member reads as "" or 0); entries of unknown tower kinds are kept. Throws when
    /// `state` is not a JSON object.
    void LoadState(const std::string& state) override;
    /// {"_towerSaveInfos":[{"Name":..,"CurrentLevel":..},...]}.
    std::string SaveState() override;
    /// The text SaveState returns.
    std::string CurrentText() const override;

private:
    std::vector<TowerSaveInfo> _towerSaveInfos;
};
