/*
 * Rebuilds a subcategory panel from its data and sells the permanent category that unlocks it.
 * Setup clears the old widgets, creates new ones through Make and asks Upgrades whether the
 * category is owned. If it is not, ShowUnlockOffer looks up the holder that carries the price, and
 * a click on the buy button reaches UnlockCategory, which pays and runs Setup again. Scene objects
 * are held by weak handles, so a widget that is gone is skipped. SetParts and Initialize must come
 * before Setup, which otherwise has no holders to fill and no ownership to read.
 */
#include "UI/MainMenu/UpgradeController.h"

#include "Analytics/AnalyticsService.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/InventorySystem.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/Upgrades.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace UI {

namespace {

using engine::WeakOf;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

UpgradeController::UpgradeController() = default;
UpgradeController::~UpgradeController() = default;

void UpgradeController::SetParts(Parts parts) {
    _title = WeakOf(parts.Title);
    _description = WeakOf(parts.Description);
    _statsHolder = WeakOf(parts.StatsHolder);
    _avatarHolder = WeakOf(parts.AvatarHolder);
    _upgradeModuleHolder = WeakOf(parts.UpgradeModuleHolder);
    _lockImage = WeakOf(parts.LockImage);
    _buyButton = WeakOf(parts.BuyButton);
    _priceTag = WeakOf(parts.PriceTag);
    // A panel added at run time is created before its parts are given.
    if (GetEngine()) ListenToBuyButton();
}

void UpgradeController::Initialize(DI::Container& container, Upgrades& upgrades, InventorySystem& inventorySystem) {
    _container = &container;
    _upgrades = upgrades.GetWeakAs<Upgrades>();
    _inventorySystem = &inventorySystem;
}

void UpgradeController::OnCreate() { ListenToBuyButton(); }

// Reached from both OnCreate and SetParts, since either may come first. The flag keeps the
// subscription single, so one click cannot buy twice; without a button it stays false and a later
// call can still subscribe.
void UpgradeController::ListenToBuyButton() {
    CustomButtonAnimationStates* button = _buyButton.Get();
    if (_listening || !button) return;
    button->OnClick().Subscribe(*this, [this] { UnlockCategory(); });
    _listening = true;
}

void UpgradeController::Setup(const UpgradeDataContainer::UpgradeCategory& category) {
    DestroyAvatar();
    DestroyStats();
    DestroyModule();

    // The avatar is created without injection, unlike the module and the stats.
    Make(category.Avatar, _avatarHolder, false);
    if (engine::GameObject* module = Make(category.UpgradeModule, _upgradeModuleHolder, true))
        _currentUpgradeModule = module->GetWeak();
    // Keeps a copy, because UnlockCategory reads the name and tag on a later click, when the
    // caller's reference may no longer be valid.
    _selectedCategory = category;

    Upgrades* upgrades = _upgrades.Get();
    _isCategoryUnlocked =
        upgrades && category.CategoryTag && upgrades->IsPermanentUpgradePurchased(*category.CategoryTag);
    if (_isCategoryUnlocked) {
        ShowLock(false);
    } else {
        ShowUnlockOffer(category);
    }

    if (engine::Text* title = _title.Get()) title->SetText(category.Name);
    if (engine::Text* description = _description.Get()) description->SetText(category.Description);

    // The limit counts templates, not widgets made: with eight templates only the first six are
    // tried, and one that yields nothing still uses its place.
    for (std::size_t i = 0; i < category.Stats.size() && i < MaxStats; ++i) {
        if (engine::GameObject* stat = Make(category.Stats[i], _statsHolder, true)) _stats.push_back(stat->GetWeak());
    }
}

void UpgradeController::ShowUnlockOffer(const UpgradeDataContainer::UpgradeCategory& category) {
    Upgrades* upgrades = _upgrades.Get();
    _permanentUpgradeCategoryHolder =
        upgrades && category.CategoryTag ? upgrades->FindHolder(*category.CategoryTag) : nullptr;
    // Must come before the missing-holder branch: it activates the buy button's parent, which that
    // branch then hides again while the lock image stays.
    ShowLock(true);
    engine::Text* priceTag = _priceTag.Get();
    CustomButtonAnimationStates* button = _buyButton.Get();
    if (!_permanentUpgradeCategoryHolder) {
        // Without its permanent category the subcategory has no price to show or pay: it stays
        // locked, and no button offers a purchase that could not happen.
        engine::Log::ErrorF("The subcategory '{}' names no permanent-upgrade category; it stays locked", category.Name);
        if (priceTag) priceTag->SetText("");
        if (button) SetActive(button->GetGameObject().Parent(), false);
        return;
    }
    const int price = _permanentUpgradeCategoryHolder->Price;
    if (priceTag) priceTag->SetText(fmt::format("{}", price));
    // A balance equal to the price is enough: at a price of 50, 49 disables the button and 50
    // enables it.
    if (button) Balance() < price ? button->DisableButton() : button->EnableButton();
}

void UpgradeController::ShowLock(bool locked) {
    if (CustomButtonAnimationStates* button = _buyButton.Get()) SetActive(button->GetGameObject().Parent(), locked);
    SetActive(_lockImage.Get(), locked);
}

void UpgradeController::UnlockCategory() {
    if (!_permanentUpgradeCategoryHolder || !_selectedCategory || !_inventorySystem || !_upgrades.Get()) return;
    const int price = _permanentUpgradeCategoryHolder->Price;
    // Checked again at the click because the button keeps the state from the last Setup, while the
    // balance may have dropped since.
    if (Balance() < price) return;
    nlohmann::ordered_json properties{{"Category", _selectedCategory->Name}};
    AnalyticsService(EngineRef().Analytics()).ReportCustomEvent("CategoryUnlock", properties);
    _inventorySystem->SpendEssence(price);
    // The tag can be dereferenced because a holder is only looked up through a non-null tag. The
    // purchase comes before Setup, which reads the ownership again to decide whether the lock
    // goes.
    _upgrades.Get()->PurchaseCategory(*_selectedCategory->CategoryTag);
    // Setup may replace the stored subcategory; work on a copy.
    const UpgradeDataContainer::UpgradeCategory category = *_selectedCategory;
    Setup(category);
}

void UpgradeController::ClearAll() {
    DestroyStats();
    DestroyAvatar();
    DestroyModule();
}

std::vector<engine::GameObject*> UpgradeController::Stats() const {
    std::vector<engine::GameObject*> stats;
    for (const auto& stat : _stats)
        if (engine::GameObject* live = stat.Get()) stats.push_back(live);
    return stats;
}

void UpgradeController::DestroyStats() {
    // Stats returns a separate list of the live widgets, so widgets already gone are skipped and
    // the stored handles are cleared afterwards.
    for (engine::GameObject* stat : Stats()) EngineRef().Destroy(*stat);
    _stats.clear();
}

void UpgradeController::DestroyAvatar() {
    engine::GameObject* holder = _avatarHolder.Get();
    if (!holder) return;
    // No handle to the avatar is kept, so everything under the holder is destroyed; other content
    // placed there would not survive a Setup.
    for (const auto& child : holder->Children()) EngineRef().Destroy(*child);
}

void UpgradeController::DestroyModule() {
    if (engine::GameObject* module = _currentUpgradeModule.Get()) EngineRef().Destroy(*module);
    _currentUpgradeModule = {};
}

// Returns null for an empty path, a missing holder or a failed instantiation, so callers must
// check the result before storing it.
engine::GameObject* UpgradeController::Make(const std::string& templatePath,
                                            const engine::Weak<engine::GameObject>& parent, bool inject) {
    engine::GameObject* holder = parent.Get();
    if (templatePath.empty() || !holder) return nullptr;
    engine::GameObject* made = EngineRef().Instantiate(templatePath, holder);
    if (!made) return nullptr;
    if (inject && _container) DI::VantorInjectUtils::InjectRoot(*_container, *made);
    return made;
}

// Without an inventory the balance counts as 0, which disables the button for any positive price.
int UpgradeController::Balance() const { return _inventorySystem ? _inventorySystem->DreamEssence.Value() : 0; }

} // namespace UI
