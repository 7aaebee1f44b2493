#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes every renderer on its object and below sort as one unit at (SortingLayer, SortingOrder)
/// among the other world renderers; inside the unit they sort by their own keys. Groups nest.
/// Only an active, enabled group counts.
class SortingGroup : public Component {
public:
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

} // namespace engine
