#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <utility>
#include <vector>

class InventorySystem;
class UpgradeInfo;
class Upgrades;
struct PermanentUpgradeCategoryHolder;

namespace DI {
class Container;
}

namespace engine {
class GameObject;
}

namespace UI {

class UpgradeElement;

/// The upgrade list of a subcategory's panel: one row per upgrade of its permanent category, which
/// buys the first purchase and then the level-ups with essence and reports each to analytics. Rows
/// of a category the player does not own are never clickable.
class BasicUpgradesController : public engine::Component {
public:
    BasicUpgradesController();
    ~BasicUpgradesController() override;

    /// Template data: the permanent category listed (it must be the one its subcategory names),
    /// the row template's path and the rows' parent (null: this object).
    void SetReferences(const PermanentUpgradeCategoryHolder* permanentUpgradeHolder, std::string upgradeButtonModel,
                       engine::GameObject* upgradesHolder);

    /// Inject method; all three are long-lived services.
    void Initialize(DI::Container& container, Upgrades& upgrades, InventorySystem& inventorySystem);

    /// Shows every row's level, price and whether it can be bought now.
    void UpdateStatusAll();
    /// Buys the first purchase or the next level of the upgrade of row `index` when the balance
    /// pays it, spends the essence, reports the purchase and refreshes the rows. A short balance,
    /// or an upgrade at its maximum level, changes nothing and reports nothing.
    void Purchase(std::size_t index);

    /// The rows in the holder's upgrade order.
    std::vector<UpgradeElement*> Rows() const;

protected:
    /// Builds the rows, shows their status and fades them in over a second.
    void OnStart() override;

private:
    void RemoveRows();
    void AddRow(const UpgradeInfo& info, std::size_t index);
    bool TryBuy(const UpgradeInfo& info);
    int Balance() const;

    const PermanentUpgradeCategoryHolder* _permanentUpgradeHolder = nullptr;
    std::string _upgradeButtonModel;
    engine::Weak<engine::GameObject> _upgradesHolder;
    DI::Container* _container = nullptr;
    engine::Weak<Upgrades> _upgrades;
    InventorySystem* _inventorySystem = nullptr;
    /// Rows and their upgrades, in the holder's upgrade order.
    std::vector<std::pair<engine::Weak<UpgradeElement>, const UpgradeInfo*>> _upgradeElements;
};

} // namespace UI
