#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Renderer;
class SortingGroup;
} // namespace engine

/// Draw order from the height on screen: lower objects cover higher ones. The order is
/// `_orderAdd` + |20 − (y + `_offsetPivot`)| × 10 rounded half to even, with y the object's world
/// y; it goes to the object's own SortingGroup, else to its first renderer (on it or below). Being
/// a distance from y = 20, it rises again above that line; our boards stay below it.
class HeightSort : public engine::Component {
public:
    /// The height at which the order is smallest.
    static constexpr float PivotHeight = 20;
    static constexpr float OrdersPerUnit = 10;

    /// Template data.
    void SetConstantUpdate(bool constantUpdate) { _constantUpdate = constantUpdate; }
    void SetOffsetPivot(float offset) { _offsetPivot = offset; }
    void SetOrderAdd(int orderAdd) { _orderAdd = orderAdd; }

    /// The order for a world height `y`.
    int OrderAt(float y) const;
    /// The first renderer on the object or below it, looked up when missing; null when none.
    engine::Renderer* Rend();

protected:
    void OnStart() override;
    /// Only while `_constantUpdate`; otherwise the order stays as the start set it.
    void Update() override;

private:
    void Sort();

    bool _constantUpdate = true;
    float _offsetPivot = 0;
    int _orderAdd = 0;
    engine::Weak<engine::Renderer> _rend;
    /// The object's own sorting group, looked up at the start: a unit keeps its group.
    engine::SortingGroup* _group = nullptr;
    bool _sorted = false;
    int _order = 0;
};
