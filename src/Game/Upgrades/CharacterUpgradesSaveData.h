#pragma once

#include "Framework/Save/IHaveSaveState.h"
#include "engine/events/Event.h"

#include <cstdint>
#include <string>
#include <vector>

/// The saved record of the permanent upgrades, "Upgrades": the owned categories and the owned
/// upgrades with their levels, by asset name. Both lists are replaced as a whole, never edited in
/// place, so the digest can follow them by their installation alone.
class CharacterUpgradesSaveData : public IHaveSaveState {
public:
    /// One owned upgrade: the asset name of its UpgradeTag and its level.
    struct PurchasedPermanentUpgrade {
        std::string TagName;
        int Level = 0;
    };

    /// Asset names of the owned categories' CategoryElementTags, in ownership order.
    const std::vector<std::string>& PurchasedCategoryElements() const { return _purchasedCategoryElements; }
    /// Installs a new list of owned categories.
    void SetPurchasedCategoryElements(std::vector<std::string> names);
    /// The owned upgrades with their levels, in the order they were first owned.
    const std::vector<PurchasedPermanentUpgrade>& PurchasedPermanentUpgrades() const {
        return _purchasedPermanentUpgrades;
    }
    /// Installs a new list of owned upgrades.
    void SetPurchasedPermanentUpgrades(std::vector<PurchasedPermanentUpgrade> upgrades);

    /// Raised at the end of LoadState with the upgrade list, before OnLoadedCategorys.
    engine::Event<const std::vector<PurchasedPermanentUpgrade>&> OnLoadedUpgrades;
    /// Raised at the end of LoadState with the category list.
    engine::Event<const std::vector<std::string>&> OnLoadedCategorys;

    /// Digest of which lists are installed, not of their content: every installation changes it.
    Hash128 GetHash() const override;
    /// Replaces each list present in `state` with the right JSON type (an entry's missing or
    /// wrongly typed member reads as "" or 0), then raises OnLoadedUpgrades and OnLoadedCategorys.
    /// Throws when `state` is not a JSON object.
    void LoadState(const std::string& state) override;
    /// {"PurchasedCategoryElements":[...],"PurchasedPermanentUpgrades":[{"TagName":..,"Level":..},...]}.
    std::string SaveState() override;
    /// The text SaveState returns.
    std::string CurrentText() const override;

private:
    std::vector<std::string> _purchasedCategoryElements;
    std::vector<PurchasedPermanentUpgrade> _purchasedPermanentUpgrades;
    /// Bumped by every installation of the list next to it.
    std::uint64_t _categoriesGeneration = 0;
    std::uint64_t _upgradesGeneration = 0;
};
