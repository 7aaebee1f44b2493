/*
 * Arranges children in equal cells, row by row. The setters store a value and mark the group
 * dirty; a rebuild then calls Arrange, which settles the column count, aligns the block of cells
 * as a whole and places each child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetColumnCount(int count) {
    _columnCount = std::max(0, count);
    SetDirty();
}

int GridLayoutGroup::Columns(float innerWidth, std::size_t childCount) const {
    int columns = _columnCount;
    if (columns == 0) {
        // n cells take n * cell + (n - 1) * spacing, so one spacing is added to the width before
        // dividing: width 320, cell 100 and spacing 10 give 330 / 110 = 3 columns.
        float step = _cellSize.x + _spacing.x;
        // A hair of tolerance, so cells that fit exactly are not pushed to the next row by rounding.
        columns = step > 0 ? static_cast<int>(std::floor((innerWidth + _spacing.x) / step + 1e-4f)) : 1;
    }
    // Capped at the child count, so a single short row is aligned by the width it really fills.
    return std::clamp(columns, 1, std::max(1, static_cast<int>(childCount)));
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 inner) {
    if (children.empty()) return;
    int columns = Columns(inner.x, children.size());
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = static_cast<int>((children.size() + columns - 1) / columns);
    Vector2 block{columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
    Vector2 start{(inner.x - block.x) * AlignmentFraction(true), (inner.y - block.y) * AlignmentFraction(false)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Vector2 offset{start.x + column * (_cellSize.x + _spacing.x), start.y + row * (_cellSize.y + _spacing.y)};
        Place(*children[i], offset, _cellSize);
    }
}

} // namespace engine
