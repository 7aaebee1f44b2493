/*
 * Fills two rows of tabs and a panel from the page's category data, each level driving the next.
 * The page's StateChanged leads to ShowPage, which builds the category tabs and chooses category
 * 0; that choice builds the subcategory tabs and schedules the selection of their first tab; a
 * subcategory choice fills the panel. The tab rows report plain indices, which are read against
 * _categorys and then against the chosen category's list, so those two must match the tabs on
 * screen.
 */
#include "UI/MainMenu/MainMenuUpgradeController.h"

#include "Data/MenuUpgradesDataHolder.h"
#include "Data/UpgradeDataContainer.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/UpgradeController.h"
#include "UI/TabController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace UI {

MainMenuUpgradeController::MainMenuUpgradeController() = default;
MainMenuUpgradeController::~MainMenuUpgradeController() = default;

void MainMenuUpgradeController::SetReferences(TabController* categoryTabs, TabController* subcategoryTabs,
                                              const MenuUpgradesDataHolder* upgradeDataContainers) {
    _tabControllerCategory = categoryTabs ? categoryTabs->GetWeakAs<TabController>() : engine::Weak<TabController>{};
    _tabControllerSubcategory =
        subcategoryTabs ? subcategoryTabs->GetWeakAs<TabController>() : engine::Weak<TabController>{};
    _upgradeDataContainers = upgradeDataContainers;
}

void MainMenuUpgradeController::OnCreate() {
    // Registered under a name because SelectCategoryCallback starts it later through Invoke. The
    // tab row is looked up when the call fires, so a row that has gone by then is skipped.
    RegisterMethod(SelectSubCategoryMethod, [this] {
        if (TabController* tabs = _tabControllerSubcategory.Get()) tabs->SelectCategory(0);
    });
    if (auto* page = GetGameObject().GetComponent<BaseMenuPage>()) {
        _menuPage = page->GetWeakAs<BaseMenuPage>();
        _pageSubscription = page->StateChanged.Subscribe([this](BaseMenuPage& shown) { MenuPage_StateChanged(shown); });
    } else {
        engine::Log::ErrorF("The upgrades page '{}' has no menu page to follow", GetGameObject().Name());
    }
    if (auto* panel = GetGameObject().GetComponentInChildren<UpgradeController>(true))
        _upgradeController = panel->GetWeakAs<UpgradeController>();
}

void MainMenuUpgradeController::OnStart() { TakeCategories(); }

// The page's handler captures `this`, so it must not outlive the component.
void MainMenuUpgradeController::OnDestroy() { _pageSubscription.Dispose(); }

void MainMenuUpgradeController::TakeCategories() {
    _categorys = _upgradeDataContainers ? _upgradeDataContainers->CategoryDatas() : std::vector<CategoryData>{};
}

void MainMenuUpgradeController::MenuPage_StateChanged(BaseMenuPage& page) {
    if (page.Visible()) {
        ShowPage();
    } else {
        HidePage();
    }
}

void MainMenuUpgradeController::ShowPage() {
    // The data is read again at each showing, before the tabs are built, so that tab `i` and
    // _categorys[i] are the same category.
    TakeCategories();
    if (_categorys.empty()) engine::Log::ErrorF("The upgrades page '{}' has no categories", GetGameObject().Name());
    std::vector<std::string> icons;
    for (const CategoryData& category : _categorys) icons.push_back(category.Icon());
    if (TabController* tabs = _tabControllerCategory.Get())
        tabs->Setup(icons, [this](int index) { SelectCategoryCallback(index); });
    // With no categories the range check in the callback makes this do nothing.
    SelectCategoryCallback(0);
}

void MainMenuUpgradeController::HidePage() {
    if (TabController* tabs = _tabControllerSubcategory.Get()) tabs->ClearTabs();
    if (TabController* tabs = _tabControllerCategory.Get()) tabs->ClearTabs();
    if (UpgradeController* panel = _upgradeController.Get()) panel->ClearAll();
}

void MainMenuUpgradeController::SelectCategoryCallback(int index) {
    if (index < 0 || index >= static_cast<int>(_categorys.size())) return;
    // A copy is kept, so the choice does not depend on _categorys, which TakeCategories replaces.
    _selectedCategory = _categorys[index];
    TabController* tabs = _tabControllerSubcategory.Get();
    if (!tabs) return;
    // Cleared before the container is checked, so a category without subcategories shows an empty
    // row instead of the previous category's tabs.
    tabs->ClearTabs();
    const UpgradeDataContainer* container = _selectedCategory->CategoryUpgrades();
    if (!container) {
        engine::Log::ErrorF("The category '{}' of the upgrades page has no subcategories",
                            _selectedCategory->CategoryName);
        return;
    }
    tabs->Setup(container->GetIcons(), [this](int subcategory) { SelectSubcategoryCallback(subcategory); });
    Invoke(SelectSubCategoryMethod, SubcategoryDelay);
}

void MainMenuUpgradeController::SelectSubcategoryCallback(int index) {
    if (!_selectedCategory || !_selectedCategory->CategoryUpgrades()) return;
    const auto& subcategories = _selectedCategory->CategoryUpgrades()->UpgradeDatas();
    // With three subcategories the indices 0 to 2 pass; anything else leaves the panel as it is.
    if (index < 0 || index >= static_cast<int>(subcategories.size())) return;
    if (UpgradeController* panel = _upgradeController.Get()) panel->Setup(subcategories[index]);
}

} // namespace UI
