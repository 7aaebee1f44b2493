#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <vector>

namespace UI {

class StatElement;

/// A list of stat rows of which the first half is shown, one after another.
class StatsController : public engine::Component {
public:
    /// Template data: the rows in order.
    void SetStatElements(const std::vector<StatElement*>& elements);

    /// Activates and raises the first n / 2 rows (integer division), each a step later than the one
    /// before; deactivates the rest.
    void ShowStats();

private:
    std::vector<engine::Weak<StatElement>> _statElements;
};

} // namespace UI
