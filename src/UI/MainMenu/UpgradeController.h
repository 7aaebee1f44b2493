#pragma once

#include "Data/UpgradeDataContainer.h"

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <optional>
#include <vector>

class CustomButtonAnimationStates;
class InventorySystem;
class Upgrades;
struct PermanentUpgradeCategoryHolder;

namespace DI {
class Container;
}

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace UI {

/// The subcategory panel of an upgrades page: the subcategory's avatar, its module (an upgrade list
/// or a tower-level panel), up to six stat widgets, its title and description, and while its
/// permanent category is not owned a lock with the price and a buy button that unlocks it. The
/// button's state is set only by Setup: nothing here follows the wallet.
class UpgradeController : public engine::Component {
public:
    /// Template data; any part may be null and is then left alone.
    struct Parts {
        engine::Text* Title = nullptr;
        engine::Text* Description = nullptr;
        engine::GameObject* StatsHolder = nullptr;
        engine::GameObject* AvatarHolder = nullptr;
        engine::GameObject* UpgradeModuleHolder = nullptr;
        engine::GameObject* LockImage = nullptr;
        /// The unlock button; its parent object shows and hides with the lock.
        CustomButtonAnimationStates* BuyButton = nullptr;
        engine::Text* PriceTag = nullptr;
    };

    /// The most stat widgets a panel shows; templates beyond them are ignored.
    static constexpr std::size_t MaxStats = 6;

    UpgradeController();
    ~UpgradeController() override;

    void SetParts(Parts parts);
    /// Inject method; all three are long-lived services.
    void Initialize(DI::Container& container, Upgrades& upgrades, InventorySystem& inventorySystem);

    /// Rebuilds the panel for `category`: its avatar, module and stats (both injected), title and
    /// description, and the lock with its price while the category is not owned; the buy button is
    /// enabled only when the essence pays the price now. A category tag without a permanent category
    /// logs an error and shows the lock with no price and no buy button.
    void Setup(const UpgradeDataContainer::UpgradeCategory& category);
    /// Destroys the stat widgets, the avatar and the module.
    void ClearAll();
    /// The buy button's click: when the essence pays the price, reports "CategoryUnlock", spends
    /// the price, owns the category and sets the panel up again. Otherwise nothing.
    void UnlockCategory();

    /// The stat widgets shown, in template order.
    std::vector<engine::GameObject*> Stats() const;
    /// The module shown; null when there is none.
    engine::GameObject* CurrentUpgradeModule() const { return _currentUpgradeModule.Get(); }

protected:
    /// Listens to the buy button.
    void OnCreate() override;

private:
    void ListenToBuyButton();
    void DestroyStats();
    void DestroyAvatar();
    void DestroyModule();
    void ShowLock(bool locked);
    void ShowUnlockOffer(const UpgradeDataContainer::UpgradeCategory& category);
    engine::GameObject* Make(const std::string& templatePath, const engine::Weak<engine::GameObject>& parent,
                             bool inject);
    int Balance() const;

    engine::Weak<engine::Text> _title;
    engine::Weak<engine::Text> _description;
    engine::Weak<engine::GameObject> _statsHolder;
    engine::Weak<engine::GameObject> _avatarHolder;
    engine::Weak<engine::GameObject> _upgradeModuleHolder;
    engine::Weak<engine::GameObject> _lockImage;
    engine::Weak<CustomButtonAnimationStates> _buyButton;
    engine::Weak<engine::Text> _priceTag;
    engine::Weak<engine::GameObject> _currentUpgradeModule;
    DI::Container* _container = nullptr;
    engine::Weak<Upgrades> _upgrades;
    InventorySystem* _inventorySystem = nullptr;
    const PermanentUpgradeCategoryHolder* _permanentUpgradeCategoryHolder = nullptr;
    std::optional<UpgradeDataContainer::UpgradeCategory> _selectedCategory;
    std::vector<engine::Weak<engine::GameObject>> _stats;
    bool _isCategoryUnlocked = false;
    bool _listening = false;
};

} // namespace UI
