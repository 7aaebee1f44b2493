/*
 * Sells tower levels in sequence and keeps the highest index bought per tower kind, keyed by the
 * kind's asset name. Initialize has to run before OnStart, which creates the record and registers
 * it with the save system; until then a level reads as -1. A purchase takes the price, spends the
 * essence, advances the record and then passes the upgrades of the new level to Upgrades.
 */
#include "Game/Upgrades/TowerUgrades.h"

#include "Framework/Save/SaveSystem.h"
#include "Game/InventorySystem.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Game/Upgrades/Upgrades.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/storage/AssetCache.h"

TowerUgrades::TowerUgrades() = default;
TowerUgrades::~TowerUgrades() = default;

void TowerUgrades::Initialize(SaveSystem& saveSystem, InventorySystem& inventorySystem, Upgrades& upgrades) {
    _saveSystem = saveSystem.GetWeakAs<SaveSystem>();
    _inventorySystem = &inventorySystem;
    _upgrades = upgrades.GetWeakAs<Upgrades>();
}

void TowerUgrades::OnStart() {
    _saveData = std::make_unique<TowerUpgradesSaveData>();
    if (SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->RegisterState(*_saveData, "TowerUpgradesSaveData");
    else engine::Log::Error("TowerUgrades has no SaveSystem; tower levels of this run are not saved");
}

int TowerUgrades::GetCurrentLevel(const TowerLevelInfo& info) const {
    return _saveData ? _saveData->GetTowerLevel(NameOf(info)) : -1;
}

int TowerUgrades::GetUpgradePrice(const TowerLevelInfo& info) const {
    // With nothing bought the level is -1, so next is 0 and the first entry's price is returned.
    // In a table of three levels, level 2 gives next 3 and the result -1. The saturating add keeps
    // a loaded level at the int maximum from overflowing.
    std::size_t next = static_cast<std::size_t>(engine::SaturatingAdd(GetCurrentLevel(info), 1));
    return next >= info.Levels().size() ? -1 : info.Levels()[next].Price;
}

void TowerUgrades::PurchaseLevelUpgrade(const TowerLevelInfo& info) {
    std::string name = NameOf(info);
    if (!_saveData) {
        engine::Log::ErrorF("Tower levels of {0} cannot be bought before the tower levels are loaded", name);
        return;
    }
    int price = GetUpgradePrice(info);
    if (price < 0) {
        engine::Log::ErrorF("{0} is at its last level; there is no level to buy", name);
        return;
    }
    if (_inventorySystem) _inventorySystem->SpendEssence(price);
    else engine::Log::Error("TowerUgrades has no InventorySystem; the level is not paid");
    // The price check has shown that the next index lies inside Levels(), so the index returned
    // here can be used below without another range check.
    int level = _saveData->PurchaseTowerLevel(name);
    Upgrades* upgrades = _upgrades.Get();
    if (!upgrades) {
        engine::Log::Error("TowerUgrades has no Upgrades; the level raises no upgrade");
        return;
    }
    for (const UpgradeInfo* upgrade : info.Levels()[static_cast<std::size_t>(level)].Upgrades)
        if (upgrade && upgrade->Tag()) upgrades->UpgradePurchase(*upgrade->Tag());
}

std::string TowerUgrades::NameOf(const TowerLevelInfo& info) const {
    engine::Engine* running = GetEngine();
    return running ? running->Assets().NameOf(&info) : std::string();
}
