/*
 * Shows the first half of a list of rows and leaves the others as empty slots. A row's index
 * doubles as its delay, which staggers the entrances.
 */
#include "UI/MainMenu/StatsController.h"

#include "UI/MainMenu/StatElement.h"

namespace UI {

void StatsController::SetStatElements(const std::vector<StatElement*>& elements) {
    _statElements.clear();
    for (StatElement* element : elements) {
        _statElements.push_back(element ? element->GetWeakAs<StatElement>() : engine::Weak<StatElement>{});
    }
}

void StatsController::ShowStats() {
    // Seven rows give three shown; a single row gives none.
    const std::size_t shown = _statElements.size() / 2;
    for (std::size_t i = 0; i < _statElements.size(); ++i) {
        StatElement* element = _statElements[i].Get();
        // A missing row still uses up its index, so the rows after it keep their delays.
        if (!element) continue;
        if (i < shown) {
            element->Activate();
            element->ShowStat(static_cast<float>(i));
        } else {
            element->Deactivate();
        }
    }
}

} // namespace UI
