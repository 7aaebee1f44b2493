#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays its children in cells of CellSize (setting each child's size to it), left to right and
/// then down, Spacing apart; as many columns as fit the padded width (at least one) unless
/// ColumnCount fixes them. The block of cells follows ChildAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    /// 0 (the default): as many as fit.
    int ColumnCount() const { return _columnCount; }
    void SetColumnCount(int count);

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vector2 inner) override;

private:
    int Columns(float innerWidth, std::size_t childCount) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columnCount = 0;
};

} // namespace engine
