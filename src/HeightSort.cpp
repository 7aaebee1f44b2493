#include "HeightSort.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"

#include <cmath>

int HeightSort::OrderAt(float y) const {
    const float v = std::fabs(PivotHeight - (y + _offsetPivot)) * OrdersPerUnit;
    // Halves go to the even neighbour, as every whole number the game takes from a float.
    return _orderAdd + static_cast<int>(std::nearbyint(v));
}

engine::Renderer* HeightSort::Rend() {
    if (!_rend)
        if (auto* found = GetGameObject().GetComponentInChildren<engine::Renderer>(true))
            _rend = found->GetWeakAs<engine::Renderer>();
    return _rend.Get();
}

void HeightSort::OnStart() {
    _group = GetGameObject().GetComponent<engine::SortingGroup>();
    Sort();
}

void HeightSort::Update() {
    if (_constantUpdate) Sort();
}

void HeightSort::Sort() {
    const int order = OrderAt(GetGameObject().GetTransform().Position().y);
    // Most frames a walker stays within the same tenth of a unit.
    if (_sorted && order == _order) return;
    if (_group) _group->SetSortingOrder(order);
    else if (engine::Renderer* renderer = Rend()) renderer->SetSortingOrder(order);
    else return;
    _sorted = true;
    _order = order;
}
