#pragma once

#include "Data/CategoryData.h"

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <optional>
#include <vector>

class BaseMenuPage;
class MenuUpgradesDataHolder;
class TabController;

namespace UI {

class UpgradeController;

/// An upgrades page's content: a row of category tabs, a row of subcategory tabs for the chosen
/// category and the subcategory panel. Built each time the page shows, starting at category 0 and,
/// a tenth of a second later, subcategory 0; cleared when it hides. On the page's object, beside
/// its menu page, with the panel among its children.
class MainMenuUpgradeController : public engine::Component {
public:
    /// The name of the timed call that selects the first subcategory.
    static constexpr const char* SelectSubCategoryMethod = "SelectSubCategory";
    /// Seconds of game time from a category's choice to its first subcategory's.
    static constexpr double SubcategoryDelay = 0.1;

    MainMenuUpgradeController();
    ~MainMenuUpgradeController() override;

    /// Scene data: the two tab rows and the page's categories.
    void SetReferences(TabController* categoryTabs, TabController* subcategoryTabs,
                       const MenuUpgradesDataHolder* upgradeDataContainers);

    /// Chooses category `index`: rebuilds the subcategory tabs and selects the first one shortly.
    void SelectCategoryCallback(int index);
    /// Shows subcategory `index` of the chosen category in the panel.
    void SelectSubcategoryCallback(int index);

protected:
    /// Finds the page and the panel and follows the page's showing and hiding.
    void OnCreate() override;
    /// Takes the categories from the data.
    void OnStart() override;
    void OnDestroy() override;

private:
    void MenuPage_StateChanged(BaseMenuPage& page);
    void TakeCategories();
    void ShowPage();
    void HidePage();

    engine::Weak<TabController> _tabControllerCategory;
    engine::Weak<TabController> _tabControllerSubcategory;
    const MenuUpgradesDataHolder* _upgradeDataContainers = nullptr;
    std::vector<CategoryData> _categorys;
    engine::Weak<BaseMenuPage> _menuPage;
    engine::Weak<UpgradeController> _upgradeController;
    std::optional<CategoryData> _selectedCategory;
    engine::Subscription _pageSubscription;
};

} // namespace UI
