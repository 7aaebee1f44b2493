#pragma once

#include "Game/Grid/GridSetupAction.h"

#include <string>
#include <utility>
#include <vector>

/// Furnishes a board with foundations on a fixed list of cells, in order. Each foundation keeps
/// the Worth its template gives and blocks its cell.
class DefaultFoundationSpawner : public GridSetupAction {
public:
    using Coordinates = std::pair<int, int>;

    /// Scene data: the cells to furnish, as (column, row), and the foundation template.
    void SetCells(std::vector<Coordinates> cells) { _cells = std::move(cells); }
    void SetFoundationPrefab(std::string templatePath) { _foundationPrefab = std::move(templatePath); }

    /// A cell that is not on the board, or a template that makes no foundation, is logged and skipped.
    void Setup() override;

private:
    // The board's cells do not exist until it populates, so the scene names them by coordinates.
    std::vector<Coordinates> _cells;
    std::string _foundationPrefab;
};
