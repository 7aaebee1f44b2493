#include "Game/Grid/GridPathSearch.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Coordinates = GridPathSearch::Coordinates;

constexpr int NoCost = -1;
constexpr int NoParent = -1;

int Manhattan(Coordinates from, Coordinates to) {
    return std::abs(from.first - to.first) + std::abs(from.second - to.second);
}

struct OpenEntry {
    int F;
    Coordinates Cell;
};

/// The open list keeps append order, so the entry of least f that was appended first wins a tie
/// and a refreshed entry keeps its place: the paths stay the same from run to run.
class OpenList {
public:
    bool Empty() const { return _entries.empty(); }
    Coordinates TakeLeastF() {
        auto least = std::min_element(_entries.begin(), _entries.end(),
                                      [](const OpenEntry& a, const OpenEntry& b) { return a.F < b.F; });
        Coordinates cell = least->Cell;
        _entries.erase(least);
        return cell;
    }
    /// Appends the cell, or lowers the f of the entry already holding it.
    void Offer(Coordinates cell, int f) {
        for (auto& entry : _entries)
            if (entry.Cell == cell) {
                entry.F = f;
                return;
            }
        _entries.push_back({f, cell});
    }

private:
    std::vector<OpenEntry> _entries;
};

GridPathSearch::Path Reconstruct(const GridPathSearch::Board& board, const std::vector<int>& parents, Coordinates start,
                                 Coordinates goal) {
    GridPathSearch::Path path;
    for (Coordinates cell = goal; parents[board.IndexOf(cell)] != NoParent;) {
        path.push_back(cell);
        int parent = parents[board.IndexOf(cell)];
        cell = {parent / (board.Rows() + 1), parent % (board.Rows() + 1)};
    }
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

GridPathSearch::Board::Board(int columns, int rows)
    : _columns(std::max(columns, 0)), _rowCount(std::max(rows, 0) + 1),
      _occupied(static_cast<std::size_t>(_columns * _rowCount), 0) {}

bool GridPathSearch::Board::InRange(Coordinates cell) const {
    return cell.first >= 0 && cell.second >= 0 && cell.first < _columns && cell.second < _rowCount;
}

bool GridPathSearch::Board::Contains(Coordinates cell) const {
    return InRange(cell) && (cell.second > 0 || cell == Gate());
}

bool GridPathSearch::Board::IsOccupied(Coordinates cell) const {
    return Contains(cell) && _occupied[IndexOf(cell)] != 0;
}

void GridPathSearch::Board::SetOccupied(Coordinates cell, bool occupied) {
    if (Contains(cell)) _occupied[IndexOf(cell)] = occupied ? 1 : 0;
}

std::optional<GridPathSearch::Path> GridPathSearch::FindPath(const Board& board, Coordinates start, Coordinates goal) {
    if (!board.Contains(start)) return std::nullopt;
    std::vector<int> costs(board.CellSlots(), NoCost);
    std::vector<int> parents(board.CellSlots(), NoParent);
    OpenList open;
    open.Offer(start, 0);
    costs[board.IndexOf(start)] = 0;
    while (!open.Empty()) {
        Coordinates current = open.TakeLeastF();
        if (current == goal) return Reconstruct(board, parents, start, goal);
        int step = costs[board.IndexOf(current)] + 1;
        for (auto [dx, dy] : Directions) {
            Coordinates next{current.first + dx, current.second + dy};
            if (!board.IsPassable(next)) continue;
            int& cost = costs[board.IndexOf(next)];
            if (cost != NoCost && step >= cost) continue;
            cost = step;
            // A cheaper way to a cell already waiting must also lower its f, or a longer way that
            // was found first can be taken out ahead of it.
            open.Offer(next, step + Manhattan(next, goal));
            parents[board.IndexOf(next)] = board.IndexOf(current);
        }
    }
    return std::nullopt;
}

bool GridPathSearch::IsBlockingPath(Board& board, Coordinates owner, Coordinates cell, Coordinates goal) {
    if (cell == owner) return true;
    bool wasOccupied = board.IsOccupied(cell);
    board.SetOccupied(cell, true);
    bool blocked = !FindPath(board, owner, goal).has_value();
    board.SetOccupied(cell, wasOccupied);
    return blocked;
}
