#pragma once

#include "Framework/Save/SaveSystem.h"
#include "Framework/Stats/CategoryElementTag.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/InventorySystem.h"
#include "Game/ProgressTestBed.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/Upgrades.h"

#include <string>

namespace progresstest {

/// The composition root's progression services on one live object: a save system, the stat
/// registry and Upgrades over two categories: "Free" (price 0) with "FreeUp" (unlock price 0, Add)
/// and "PaidUp" (unlock price 50), and "Locked" (price 500) with "LockedUp" (unlock price 0).
/// Nothing has started yet: the first Frame() runs the start-up.
class UpgradesTestBed : public ProgressTestBed {
protected:
    UpgradesTestBed() {
        Upgrade("FreeUp", {{"StatType", "Add"}});
        Upgrade("PaidUp", {{"UnlockPrice", 50}});
        Upgrade("LockedUp", {});
        Category("Free", 0, {"FreeUp", "PaidUp"});
        Category("Locked", 500, {"LockedUp"});

        saveSystem = &Root().AddComponent<SaveSystem>();
        stats = &Root().AddComponent<UpgradeStatsSystem>();
        upgrades = &Root().AddComponent<Upgrades>();
        upgrades->SetPermanentUpgradeCategories({Holder("Free"), Holder("Locked")});
        Provide(*saveSystem);
        Provide(*stats);
        Provide(wallet);
        Provide(*upgrades);
        Inject(*upgrades);
    }

    void Upgrade(const std::string& name, nlohmann::json members) const {
        WriteAsset("UpgradeTag", name, nlohmann::json::object());
        members["Tag"] = name;
        WriteAsset("UpgradeInfo", name, members);
    }
    void Category(const std::string& name, int price, std::vector<std::string> upgradeNames) const {
        WriteAsset("CategoryElementTag", name, nlohmann::json::object());
        WriteAsset("PermanentUpgradeCategoryHolder", name,
                   {{"Tag", name}, {"Price", price}, {"Name", name}, {"Upgrades", upgradeNames}});
    }
    const PermanentUpgradeCategoryHolder* Holder(const std::string& name) {
        return engine.Assets().Get<PermanentUpgradeCategoryHolder>(name);
    }
    const UpgradeTag& Tag(const std::string& name) { return *engine.Assets().Get<UpgradeTag>(name); }
    const CategoryElementTag& CategoryTag(const std::string& name) {
        return *engine.Assets().Get<CategoryElementTag>(name);
    }

    InventorySystem wallet;
    SaveSystem* saveSystem = nullptr;
    UpgradeStatsSystem* stats = nullptr;
    Upgrades* upgrades = nullptr;
};

} // namespace progresstest
