#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class Tab;

/// A row of icon tabs made from a template, with a marker that slides under the chosen one.
class TabController : public engine::Component {
public:
    /// Scene data: the tab template's path, the object the tabs go under (null: the scene's root)
    /// and the marker (null: no marker).
    void SetReferences(std::string tabModel, engine::GameObject* tabHolder, engine::RectTransform* selectionIndicator);

    /// Makes one tab per icon, in order; a click on tab i selects category i. Tabs made by an
    /// earlier Setup stay (ClearTabs removes them). With no icons the earlier callback stays.
    void Setup(const std::vector<std::string>& icons, std::function<void(int)> selectCallback);
    /// Slides the marker under tab `index` and calls the callback with it; an index outside the
    /// tabs does nothing at all.
    void SelectCategory(int index);
    /// Destroys the tabs (at the end of the frame) and forgets them.
    void ClearTabs();

    /// The tabs made by the last Setup, in order; a slot is null when its template had no Tab.
    const std::vector<engine::Weak<Tab>>& Tabs() const { return _tabs; }

private:
    void UpdateSelectionIndicator(float xPos);

    std::string _tabModel;
    engine::Weak<engine::GameObject> _tabHolder;
    engine::Weak<engine::RectTransform> _selectionIndicator;
    std::vector<engine::Weak<Tab>> _tabs;
    std::function<void(int)> _selectCallback;
};
