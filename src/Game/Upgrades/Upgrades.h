#pragma once

#include "Game/Upgrades/CharacterBonus.h"
#include "Game/Upgrades/CharacterUpgradesSaveData.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <memory>
#include <string>
#include <vector>

class InventorySystem;
class SaveSystem;
class UpgradeInfo;
class UpgradeStatsSystem;
struct CategoryElementTag;
struct PermanentUpgradeCategoryHolder;
struct UpgradeTag;

/// The permanent upgrades the player owns: categories (each also a hero) unlocked once, and upgrades
/// owned from level 0 and raised to their maximum level. Every owned upgrade is a CharacterBonus added
/// to the stat registry, so it raises every stat of its tag. Saved as "Upgrades". Does not touch the
/// wallet: the screens check and spend essence around these calls. A component of the composition
/// root's template, alive for the whole run.
class Upgrades : public engine::Component {
public:
    using CharacterBonus = ::CharacterBonus;

    Upgrades();
    ~Upgrades() override;

    /// Raised with the holder when a category becomes owned.
    engine::Event<const PermanentUpgradeCategoryHolder&> OnPurchasedCategory;
    /// Raised after every level purchase of an owned upgrade.
    engine::Event<> OnUpgradePurchased;
    /// Nothing raises it; the idle stamp listens to it.
    engine::Event<> OnPurchasedHeroCategory;

    /// Every category, in the order every search uses. Scene data, set before the first frame.
    void SetPermanentUpgradeCategories(std::vector<const PermanentUpgradeCategoryHolder*> categories);
    const std::vector<const PermanentUpgradeCategoryHolder*>& PermanentUpgradeCategories() const {
        return _permanentUpgradeCatergories;
    }

    /// Inject method. The stat registry receives the bonuses; the save system keeps the record.
    /// All three are long-lived services.
    void Initialize(UpgradeStatsSystem& upgradeStatsSystem, InventorySystem& inventorySystem, SaveSystem& saveSystem);

    /// Owns the category of `tag` with its upgrades of unlock price 0, raises OnPurchasedCategory and
    /// saves the category list; nothing when it is owned already. No essence is involved. Throws
    /// std::invalid_argument, owning nothing, when no category has this tag.
    void PurchaseCategory(const CategoryElementTag& tag);
    /// Owns the upgrade of `tag` at level 0 and saves the upgrade list; nothing when it is owned.
    /// Logs an error when no category lists it.
    void FirstPurchase(const UpgradeTag& tag);
    /// Raises an owned upgrade by one level, never past its MaxLevel, raises OnUpgradePurchased and
    /// saves the upgrade list (also at the maximum); nothing for an upgrade that is not owned.
    void UpgradePurchase(const UpgradeTag& tag);

    /// The saved level of an owned upgrade; throws std::out_of_range for one that is not owned.
    int GetUpgradeCurrentLevel(const UpgradeTag& tag) const;
    /// Whether the upgrade of `tag` is owned.
    bool HasTag(const UpgradeTag& tag) const;
    /// Whether the category of `tag` is owned.
    bool IsPermanentUpgradePurchased(const CategoryElementTag& tag) const;
    /// The owned upgrade's bonus, or null.
    CharacterBonus* TryGetBonus(const UpgradeTag& tag) const;
    /// The cost of the next level: at the current level when owned, at level 0 otherwise (not the
    /// unlock price). Throws std::invalid_argument when no category lists the upgrade.
    int GetCostByTag(const UpgradeTag& tag) const;
    /// The first category of `tag`, or null.
    const PermanentUpgradeCategoryHolder* FindHolder(const CategoryElementTag& tag) const;
    /// The first upgrade of `tag`, searching the categories and their upgrades in order, or null.
    const UpgradeInfo* Find(const UpgradeTag& tag) const;

    /// The owned upgrades' bonuses, in the order they were first owned.
    const std::vector<std::unique_ptr<CharacterBonus>>& PurchasedUpgrades() const { return _purchasedUpgrades; }
    /// The owned categories, in ownership order (a category listed twice by a file stays twice).
    const std::vector<const CategoryElementTag*>& PurchasedCategoryElements() const {
        return _purchasedCategoryElements;
    }

protected:
    /// Creates the record and registers it as "Upgrades" (a saved file loads the owned upgrades and
    /// categories), then owns every free category with its free upgrades.
    void OnStart() override;
    /// Takes the bonuses back from the stat registry and stops listening to the record.
    void OnDestroy() override;

private:
    void HandleSaveLoaded(const std::vector<CharacterUpgradesSaveData::PurchasedPermanentUpgrade>& upgrades);
    void HandleSaveLoadedCategory(const std::vector<std::string>& names);
    /// Owns the upgrades of `holder` whose unlock price is 0.
    void OwnFreeUpgrades(const PermanentUpgradeCategoryHolder& holder);
    void AddBonus(const UpgradeInfo& info, int level);
    void RefreshSavedUpgrades();
    void RefreshSavedCategories();

    const UpgradeInfo* FindByName(const std::string& tagName) const;
    const PermanentUpgradeCategoryHolder* FindHolderByName(const std::string& tagName) const;
    template <class T> std::string NameOf(const T* asset) const;

    std::vector<const PermanentUpgradeCategoryHolder*> _permanentUpgradeCatergories;
    std::vector<std::unique_ptr<CharacterBonus>> _purchasedUpgrades;
    std::vector<const CategoryElementTag*> _purchasedCategoryElements;
    engine::Weak<UpgradeStatsSystem> _upgradeStatsSystem;
    InventorySystem* _inventorySystem = nullptr;
    engine::Weak<SaveSystem> _saveSystem;
    std::unique_ptr<CharacterUpgradesSaveData> _upgradeStatsSaveData;
    engine::Subscription _loadedUpgradesSubscription;
    engine::Subscription _loadedCategoriesSubscription;
};
