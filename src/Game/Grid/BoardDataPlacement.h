#pragma once

#include "Game/VisitingSystem/BoardData.h"

namespace DI {
class Container;
}
class BoardData;
class Cell;
class EnemyPortal;
class Foundation;
class GridController;

/// What the preset-board set-up actions share: finding a record's cell and placing its foundation
/// or portal. Every failure is logged with the board asset's name and places nothing.
struct BoardDataPlacement {
    /// The cell at `coordinates`, or null (logged) when the board has none there.
    static Cell* CellAt(GridController& grid, std::pair<int, int> coordinates, const BoardData& board);
    /// Instantiates the foundation under `cell` at local (0, 0); the caller initializes it. Null
    /// (logged, nothing left behind) when the template gives no foundation.
    static Foundation* PlaceFoundation(Cell& cell, const BoardData::BoardCellData& data, const BoardData& board);
    /// Locks the cell against taps, instantiates the portal under it at local (0, 0), injects it and
    /// hands it its groups; null (logged, nothing left behind) when the template gives no portal.
    static EnemyPortal* PlacePortal(Cell& cell, const BoardData::PortalData& data, DI::Container& container,
                                    const BoardData& board);
};
