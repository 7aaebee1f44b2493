/*
 * Builds a list of upgrade rows and sells through them. A row's purchase event carries an index to
 * Purchase, which finds the upgrade, tries to buy it with essence, reports the new level and
 * refreshes the list. The references and the injected services have to be in place before OnStart,
 * because the rows are made there and nowhere else. Prices and levels are read again from the
 * upgrade service at each refresh and not stored here.
 */
#include "UI/MainMenu/BasicUpgradesController.h"

#include "Analytics/AnalyticsService.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/InventorySystem.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Game/Upgrades/Upgrades.h"
#include "UI/MainMenu/UpgradeElement.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace UI {

namespace {

constexpr int RowFadeSeconds = 1;

} // namespace

BasicUpgradesController::BasicUpgradesController() = default;
BasicUpgradesController::~BasicUpgradesController() = default;

void BasicUpgradesController::SetReferences(const PermanentUpgradeCategoryHolder* permanentUpgradeHolder,
                                            std::string upgradeButtonModel, engine::GameObject* upgradesHolder) {
    _permanentUpgradeHolder = permanentUpgradeHolder;
    _upgradeButtonModel = std::move(upgradeButtonModel);
    _upgradesHolder = upgradesHolder ? upgradesHolder->GetWeak() : engine::Weak<engine::GameObject>{};
}

void BasicUpgradesController::Initialize(DI::Container& container, Upgrades& upgrades,
                                         InventorySystem& inventorySystem) {
    _container = &container;
    _upgrades = upgrades.GetWeakAs<Upgrades>();
    _inventorySystem = &inventorySystem;
}

void BasicUpgradesController::OnStart() {
    // AddRow appends and Purchase looks entries up by position, so an entry left from before would
    // shift the ones after it.
    RemoveRows();
    if (!_permanentUpgradeHolder || !_upgrades.Get()) {
        engine::Log::ErrorF("The upgrade list on '{}' has no permanent category or no Upgrades; it shows no rows",
                            GetGameObject().Name());
        return;
    }
    for (std::size_t i = 0; i < _permanentUpgradeHolder->Upgrades.size(); ++i)
        AddRow(*_permanentUpgradeHolder->Upgrades[i], i);
    // The texts are set before the layout is rebuilt, so the rebuild works with their final
    // content.
    UpdateStatusAll();
    // Without a holder the rows sit under this object, as in AddRow, so its rectangle is the one
    // to rebuild.
    engine::GameObject* holder = _upgradesHolder ? _upgradesHolder.Get() : &GetGameObject();
    if (auto* rect = holder->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    for (UpgradeElement* row : Rows()) row->Show(RowFadeSeconds);
}

void BasicUpgradesController::RemoveRows() {
    // Rows returns a separate vector, so destroying objects doesn't disturb the loop.
    for (UpgradeElement* row : Rows()) EngineRef().Destroy(row->GetGameObject());
    _upgradeElements.clear();
}

void BasicUpgradesController::AddRow(const UpgradeInfo& info, std::size_t index) {
    engine::GameObject* parent = _upgradesHolder ? _upgradesHolder.Get() : &GetGameObject();
    engine::GameObject* made = EngineRef().Instantiate(_upgradeButtonModel, parent);
    UpgradeElement* row = made ? made->GetComponent<UpgradeElement>() : nullptr;
    if (!row) {
        engine::Log::ErrorF("The upgrade row template \"{}\" has no UpgradeElement", _upgradeButtonModel);
        // The instantiated object already hangs under the parent, so it is destroyed here and
        // doesn't stay behind as a dead row.
        if (made) EngineRef().Destroy(*made);
        return;
    }
    row->Setup(info);
    // Keeps the address of the upgrade and not a copy, so the category's upgrades must outlive
    // this list.
    _upgradeElements.emplace_back(row->GetWeakAs<UpgradeElement>(), &info);
    row->OnLevelPurchased.Subscribe(*this, [this, index] { Purchase(index); });
}

std::vector<UpgradeElement*> BasicUpgradesController::Rows() const {
    std::vector<UpgradeElement*> rows;
    for (const auto& [row, info] : _upgradeElements)
        if (UpgradeElement* live = row.Get()) rows.push_back(live);
    return rows;
}

// Reads as 0 until the inventory is injected.
int BasicUpgradesController::Balance() const { return _inventorySystem ? _inventorySystem->DreamEssence.Value() : 0; }

void BasicUpgradesController::UpdateStatusAll() {
    Upgrades* upgrades = _upgrades.Get();
    if (!upgrades || !_permanentUpgradeHolder) return;
    // Ownership is tested once for the whole category. A category without a tag counts as not
    // owned, which makes its rows unclickable whatever the balance.
    const bool categoryOwned =
        _permanentUpgradeHolder->Tag && upgrades->IsPermanentUpgradePurchased(*_permanentUpgradeHolder->Tag);
    for (const auto& [row, info] : _upgradeElements) {
        UpgradeElement* live = row.Get();
        if (!live) continue;
        const UpgradeTag& tag = *info->Tag();
        // A missing bonus means the upgrade has not been bought: the row then shows level 0 and
        // the first price from its info. Once there is a bonus, the level and the price come from
        // the upgrade service.
        const Upgrades::CharacterBonus* bonus = upgrades->TryGetBonus(tag);
        const bool owned = bonus != nullptr;
        const int level = owned ? bonus->Level() : 0;
        const int price = owned ? upgrades->GetCostByTag(tag) : info->Price();
        // A balance equal to the price is enough: 50 essence can pay 50 but not 51.
        live->UpdateStatus(level, fmt::format("{}", price), categoryOwned && Balance() >= price, owned);
    }
}

void BasicUpgradesController::Purchase(std::size_t index) {
    Upgrades* upgrades = _upgrades.Get();
    // These checks also cover TryBuy, which dereferences both services without testing them.
    if (!upgrades || !_inventorySystem || index >= _upgradeElements.size()) return;
    const UpgradeInfo& info = *_upgradeElements[index].second;
    if (!TryBuy(info)) return;
    // Runs after the purchase, so the level it reads is the one just bought.
    AnalyticsService(EngineRef().Analytics())
        .ReportUpgrade(_permanentUpgradeHolder->Name, EngineRef().Assets().NameOf(info.Tag()),
                       upgrades->GetUpgradeCurrentLevel(*info.Tag()));
    // Refreshes all rows, since the smaller balance can put others out of reach: with 100 essence
    // and two upgrades at 60, buying one leaves 40 and the other can no longer be bought.
    UpdateStatusAll();
}

// An existing bonus leads to a level-up, a missing one to the first purchase. Both paths test the
// balance before they grant anything, so false means that nothing was granted or spent.
bool BasicUpgradesController::TryBuy(const UpgradeInfo& info) {
    Upgrades& upgrades = *_upgrades.Get();
    const UpgradeTag& tag = *info.Tag();
    if (const Upgrades::CharacterBonus* bonus = upgrades.TryGetBonus(tag)) {
        // A level past the top would take the essence and leave the level where it is.
        if (info.IsMaxLevel(bonus->Level())) return false;
        // Read before the level goes up, so the amount tested is also the amount spent, even if
        // the cost depends on the level.
        const int price = upgrades.GetCostByTag(tag);
        if (Balance() < price) return false;
        upgrades.UpgradePurchase(tag);
        _inventorySystem->SpendEssence(price);
        return true;
    }
    if (Balance() < info.Price()) return false;
    upgrades.FirstPurchase(tag);
    _inventorySystem->SpendEssence(info.Price());
    return true;
}

} // namespace UI
