#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// The enemies' way from a portal to the gate: A* over the board's cells with unit steps and the
/// Manhattan estimate. Knows nothing of components, so portals and benchmarks share one procedure.
class GridPathSearch {
public:
    /// (column, row), as the board's cell array is indexed.
    using Coordinates = std::pair<int, int>;
    /// The start cell first, the goal cell last.
    using Path = std::vector<Coordinates>;

    /// What the search sees of a board: which cells exist and which are occupied. The playing rows
    /// are rows 1 to Rows; row 0 holds only the gate cell at column Columns / 2.
    class Board {
    public:
        /// A board of `columns` x `rows` playing cells plus the gate cell, nothing occupied.
        Board(int columns, int rows);

        int Columns() const { return _columns; }
        /// Playing rows; the gate row comes on top of them.
        int Rows() const { return _rowCount - 1; }
        Coordinates Gate() const { return {_columns / 2, 0}; }
        /// Whether (column, row) names a cell of this board.
        bool Contains(Coordinates cell) const;
        /// False for coordinates that name no cell.
        bool IsOccupied(Coordinates cell) const;
        /// Ignored for coordinates that name no cell.
        void SetOccupied(Coordinates cell, bool occupied);
        /// A cell the search may step onto: it exists and is not occupied.
        bool IsPassable(Coordinates cell) const { return Contains(cell) && !IsOccupied(cell); }
        /// A dense index 0 to CellSlots() - 1 for any coordinates inside the column and row range.
        int IndexOf(Coordinates cell) const { return cell.first * _rowCount + cell.second; }
        int CellSlots() const { return _columns * _rowCount; }

    private:
        bool InRange(Coordinates cell) const;

        int _columns;
        int _rowCount;
        std::vector<unsigned char> _occupied;
    };

    /// Neighbour offsets in the order the search tries them; that order shapes the paths drawn.
    static constexpr std::array<Coordinates, 4> Directions{{{-1, 0}, {+1, 0}, {0, -1}, {0, +1}}};

    /// A shortest path from `start` to `goal` over passable cells, or none. `start` itself is never
    /// tested for passability; an occupied goal cannot be reached unless it is the start.
    static std::optional<Path> FindPath(const Board& board, Coordinates start, Coordinates goal);

    /// Whether occupying `cell` would cut `owner` off from `goal`: always for the owner's own cell.
    /// The board is left as it was found.
    static bool IsBlockingPath(Board& board, Coordinates owner, Coordinates cell, Coordinates goal);
};
