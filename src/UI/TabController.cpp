/*
 * Builds a row of tabs from a template and turns clicks into category indices. Setup fills _tabs
 * and binds each button to SelectCategory, which moves the marker and then tells the callback.
 * ClearTabs empties the row again.
 */
#include "UI/TabController.h"

#include "UI/Tab.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr double IndicatorMoveDuration = 0.3;

} // namespace

void TabController::SetReferences(std::string tabModel, engine::GameObject* tabHolder,
                                  engine::RectTransform* selectionIndicator) {
    _tabModel = std::move(tabModel);
    _tabHolder = tabHolder ? tabHolder->GetWeak() : engine::Weak<engine::GameObject>{};
    _selectionIndicator = selectionIndicator ? selectionIndicator->GetWeakAs<engine::RectTransform>()
                                             : engine::Weak<engine::RectTransform>{};
}

void TabController::Setup(const std::vector<std::string>& icons, std::function<void(int)> selectCallback) {
    // One slot per icon, made up front, keeps slot and icon numbers equal: if the second of three
    // icons fails, slot 1 stays null and the third tab still reports 2. Handles of earlier tabs
    // are dropped here, so call ClearTabs first if those tabs should go.
    _tabs.assign(icons.size(), {});
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::GameObject* made = EngineRef().Instantiate(_tabModel, _tabHolder.Get());
        Tab* tab = made ? made->GetComponent<Tab>() : nullptr;
        if (!tab) {
            engine::Log::ErrorF("The tab template \"{0}\" has no Tab", _tabModel);
            if (made) EngineRef().Destroy(*made);
            continue;
        }
        tab->Setup(icons[i]);
        _tabs[i] = tab->GetWeakAs<Tab>();
        // Set only once a tab is made; if every template fails, the previous callback stays.
        _selectCallback = selectCallback;
        const int index = static_cast<int>(i);
        if (engine::Button* button = tab->Button()) button->AddListener([this, index] { SelectCategory(index); });
    }
}

void TabController::SelectCategory(int index) {
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return;
    // A null slot leaves the marker where it is, but the callback below still gets the index.
    if (Tab* tab = _tabs[index].Get()) UpdateSelectionIndicator(tab->GetGameObject().GetTransform().Position().x);
    if (_selectCallback) _selectCallback(index);
}

void TabController::UpdateSelectionIndicator(float xPos) {
    engine::RectTransform* indicator = _selectionIndicator.Get();
    if (!indicator) return;
    engine::GameObject& marker = indicator->GetGameObject();
    EngineRef().Tweens().KillTarget(&marker);
    EngineRef().Tweens().MoveX(marker, xPos, IndicatorMoveDuration);
}

void TabController::ClearTabs() {
    if (_tabs.empty()) return;
    for (const engine::Weak<Tab>& tab : _tabs) {
        if (Tab* live = tab.Get()) EngineRef().Destroy(live->GetGameObject());
    }
    // With no slots left, SelectCategory ignores every index until the next Setup.
    _tabs.clear();
}
