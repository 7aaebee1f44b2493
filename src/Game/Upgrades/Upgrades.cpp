/*
 * Tracks the owned categories and upgrades, gives the bonuses of owned upgrades to the stat
 * registry and mirrors ownership into a save record. Initialize supplies the services; OnStart
 * then subscribes to the record, registers it and grants the free content. Saved data comes in
 * through the two load handlers, while purchases change the lists in memory and then copy them
 * whole into the record. Tags are matched by address at run time and by asset name in saved data,
 * with NameOf and the two by-name searches translating between them.
 */
#include "Game/Upgrades/Upgrades.h"

#include "Framework/Save/SaveSystem.h"
#include "Framework/Stats/CategoryElementTag.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/InventorySystem.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/storage/AssetCache.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* SaveKey = "Upgrades";
constexpr const char* InfoNotFound = "info not found for ";

} // namespace

Upgrades::Upgrades() = default;
Upgrades::~Upgrades() = default;

void Upgrades::SetPermanentUpgradeCategories(std::vector<const PermanentUpgradeCategoryHolder*> categories) {
    _permanentUpgradeCatergories = std::move(categories);
}

void Upgrades::Initialize(UpgradeStatsSystem& upgradeStatsSystem, InventorySystem& inventorySystem,
                          SaveSystem& saveSystem) {
    _upgradeStatsSystem = upgradeStatsSystem.GetWeakAs<UpgradeStatsSystem>();
    _inventorySystem = &inventorySystem;
    _saveSystem = saveSystem.GetWeakAs<SaveSystem>();
}

void Upgrades::OnStart() {
    _upgradeStatsSaveData = std::make_unique<CharacterUpgradesSaveData>();
    // Both subscriptions must exist before RegisterState, because registering loads a saved file
    // and the restored purchases arrive through these events.
    _loadedUpgradesSubscription =
        _upgradeStatsSaveData->OnLoadedUpgrades.Subscribe([this](auto& upgrades) { HandleSaveLoaded(upgrades); });
    _loadedCategoriesSubscription =
        _upgradeStatsSaveData->OnLoadedCategorys.Subscribe([this](auto& names) { HandleSaveLoadedCategory(names); });
    if (SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->RegisterState(*_upgradeStatsSaveData, SaveKey);
    else engine::Log::Error("Upgrades has no SaveSystem; purchases of this run are not saved");

    // Runs after the load, so a category restored from the save is recognised as owned and is not
    // announced again.
    for (const PermanentUpgradeCategoryHolder* holder : _permanentUpgradeCatergories) {
        if (!holder || !holder->Tag || holder->Price != 0) continue;
        PurchaseCategory(*holder->Tag);
        // PurchaseCategory returns early for a restored category, so this call gives it free
        // upgrades that the save does not list. For a category just bought it finds them owned and
        // changes nothing.
        OwnFreeUpgrades(*holder);
    }
}

void Upgrades::OnDestroy() {
    // The handlers capture this component, so they must not be called after it is gone.
    _loadedUpgradesSubscription.Dispose();
    _loadedCategoriesSubscription.Dispose();
    // The registry keeps bonuses by address: none may stay there once this component is gone.
    if (UpgradeStatsSystem* stats = _upgradeStatsSystem.Get())
        for (auto& bonus : _purchasedUpgrades) stats->RemoveBonus(*bonus);
}

void Upgrades::HandleSaveLoaded(const std::vector<CharacterUpgradesSaveData::PurchasedPermanentUpgrade>& upgrades) {
    for (auto& saved : upgrades) {
        const UpgradeInfo* info = FindByName(saved.TagName);
        if (!info) {
            // A skipped name gets no bonus, so it is also absent from the list that the next
            // RefreshSavedUpgrades passes to the record.
            engine::Log::Error(InfoNotFound + saved.TagName);
            continue;
        }
        // An upgrade that is already owned has its level overwritten instead of getting a second
        // bonus, so a name saved twice ends with the later level.
        if (CharacterBonus* bonus = TryGetBonus(*info->Tag())) bonus->SetLevel(saved.Level);
        else AddBonus(*info, saved.Level);
    }
}

void Upgrades::HandleSaveLoadedCategory(const std::vector<std::string>& names) {
    for (auto& name : names) {
        const PermanentUpgradeCategoryHolder* holder = FindHolderByName(name);
        if (!holder) {
            engine::Log::Error(InfoNotFound + name);
            continue;
        }
        _purchasedCategoryElements.push_back(holder->Tag);
    }
}

void Upgrades::PurchaseCategory(const CategoryElementTag& tag) {
    if (IsPermanentUpgradePurchased(tag)) return;
    const PermanentUpgradeCategoryHolder* holder = FindHolder(tag);
    // Checked before owning it: a tag without a category must not end up in the saved list.
    if (!holder) throw std::invalid_argument("No upgrade category has the tag " + NameOf(&tag));
    // The tag is added before the event is raised, so listeners already see the category and its
    // free upgrades as owned. The saved category list is refreshed after they have run.
    _purchasedCategoryElements.push_back(&tag);
    OwnFreeUpgrades(*holder);
    OnPurchasedCategory.Invoke(*holder);
    RefreshSavedCategories();
}

void Upgrades::OwnFreeUpgrades(const PermanentUpgradeCategoryHolder& holder) {
    for (const UpgradeInfo* upgrade : holder.Upgrades)
        if (upgrade && upgrade->Price() == 0) FirstPurchase(*upgrade->Tag());
}

void Upgrades::FirstPurchase(const UpgradeTag& tag) {
    // Without this check a repeated call would put a second bonus for the same tag into the
    // registry. It also lets OwnFreeUpgrades run more than once for a category.
    if (HasTag(tag)) return;
    const UpgradeInfo* info = Find(tag);
    if (!info) {
        engine::Log::Error(InfoNotFound + NameOf(&tag));
        return;
    }
    AddBonus(*info, 0);
    RefreshSavedUpgrades();
}

void Upgrades::UpgradePurchase(const UpgradeTag& tag) {
    CharacterBonus* bonus = TryGetBonus(tag);
    if (!bonus) return;
    bonus->SetLevel(engine::SaturatingAdd(bonus->Level(), 1));
    // With a MaxLevel of 20, level 19 becomes 20; a further purchase reaches 21 for a moment and
    // is set back to 20.
    if (bonus->Level() > bonus->Info().MaxLevel()) bonus->SetLevel(bonus->Info().MaxLevel());
    // The record is refreshed after this event, so during it TryGetBonus shows the new level while
    // GetUpgradeCurrentLevel still reads the earlier saved list.
    OnUpgradePurchased.Invoke();
    RefreshSavedUpgrades();
}

void Upgrades::AddBonus(const UpgradeInfo& info, int level) {
    // The registry keeps the bonus by address. Holding it through a unique_ptr leaves that address
    // unchanged when the vector grows. The upgrade counts as owned even when there is no registry
    // to add it to.
    auto& bonus = _purchasedUpgrades.emplace_back(std::make_unique<CharacterBonus>(info, level));
    if (UpgradeStatsSystem* stats = _upgradeStatsSystem.Get()) stats->AddBonus(*bonus);
    else
        engine::Log::Error("Upgrades has no UpgradeStatsSystem; the bonus of " + NameOf(info.Tag()) +
                           " raises no stat");
}

void Upgrades::RefreshSavedUpgrades() {
    if (!_upgradeStatsSaveData) return;
    std::vector<CharacterUpgradesSaveData::PurchasedPermanentUpgrade> saved;
    // The list is rebuilt from the bonuses in the order they were first owned, so a load restores
    // the same order.
    for (auto& bonus : _purchasedUpgrades) saved.push_back({NameOf(bonus->Tag()), bonus->Level()});
    _upgradeStatsSaveData->SetPurchasedPermanentUpgrades(std::move(saved));
}

void Upgrades::RefreshSavedCategories() {
    if (!_upgradeStatsSaveData) return;
    std::vector<std::string> names;
    for (const CategoryElementTag* tag : _purchasedCategoryElements) names.push_back(NameOf(tag));
    _upgradeStatsSaveData->SetPurchasedCategoryElements(std::move(names));
}

int Upgrades::GetUpgradeCurrentLevel(const UpgradeTag& tag) const {
    std::string name = NameOf(&tag);
    // Reads the record and not the bonus, so before OnStart has created the record this throws for
    // an upgrade of any tag.
    if (_upgradeStatsSaveData)
        for (auto& saved : _upgradeStatsSaveData->PurchasedPermanentUpgrades())
            if (saved.TagName == name) return saved.Level;
    throw std::out_of_range("The upgrade " + name + " is not owned");
}

bool Upgrades::HasTag(const UpgradeTag& tag) const { return TryGetBonus(tag) != nullptr; }

bool Upgrades::IsPermanentUpgradePurchased(const CategoryElementTag& tag) const {
    // Compares addresses, so callers must pass the same tag object that the category holder points
    // to, not a copy.
    return std::find(_purchasedCategoryElements.begin(), _purchasedCategoryElements.end(), &tag) !=
           _purchasedCategoryElements.end();
}

Upgrades::CharacterBonus* Upgrades::TryGetBonus(const UpgradeTag& tag) const {
    for (auto& bonus : _purchasedUpgrades)
        if (bonus->Tag() == &tag) return bonus.get();
    return nullptr;
}

int Upgrades::GetCostByTag(const UpgradeTag& tag) const {
    // With the default base cost of 100 and growth rate of 1.2, an upgrade owned at level 3 costs
    // 170 for the next level; one not owned gives 100, the same as at level 0.
    if (CharacterBonus* bonus = TryGetBonus(tag)) return bonus->Info().GetCostForLevel(bonus->Level());
    const UpgradeInfo* info = Find(tag);
    if (!info) throw std::invalid_argument(InfoNotFound + NameOf(&tag));
    return info->GetCostForLevel(0);
}

const PermanentUpgradeCategoryHolder* Upgrades::FindHolder(const CategoryElementTag& tag) const {
    for (const PermanentUpgradeCategoryHolder* holder : _permanentUpgradeCatergories)
        if (holder && holder->Tag == &tag) return holder;
    return nullptr;
}

const UpgradeInfo* Upgrades::Find(const UpgradeTag& tag) const {
    for (const PermanentUpgradeCategoryHolder* holder : _permanentUpgradeCatergories) {
        if (!holder) continue;
        for (const UpgradeInfo* upgrade : holder->Upgrades)
            if (upgrade && upgrade->Tag() == &tag) return upgrade;
    }
    return nullptr;
}

// Asks for the asset name of one listed upgrade after another until one matches; HandleSaveLoaded
// uses it to turn saved names back into upgrades.
const UpgradeInfo* Upgrades::FindByName(const std::string& tagName) const {
    for (const PermanentUpgradeCategoryHolder* holder : _permanentUpgradeCatergories) {
        if (!holder) continue;
        for (const UpgradeInfo* upgrade : holder->Upgrades)
            if (upgrade && NameOf(upgrade->Tag()) == tagName) return upgrade;
    }
    return nullptr;
}

const PermanentUpgradeCategoryHolder* Upgrades::FindHolderByName(const std::string& tagName) const {
    for (const PermanentUpgradeCategoryHolder* holder : _permanentUpgradeCatergories)
        if (holder && NameOf(holder->Tag) == tagName) return holder;
    return nullptr;
}

// The template is defined in this source file, which suffices because the members calling it are
// here too; code elsewhere could not instantiate it.
template <class T> std::string Upgrades::NameOf(const T* asset) const {
    engine::Engine* running = GetEngine();
    return running ? running->Assets().NameOf(asset) : std::string();
}
