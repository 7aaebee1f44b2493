/*
 * Compares two ways to tell whether building on a tapped cell would cut a portal off from the
 * gate: the grid's own blocking test and a plain breadth-first search. Both benchmarks take the
 * same cells in the same order from equal boards and ask about both portals for each tap, so their
 * times can be set side by side.
 */
#include "Game/Grid/GridPathSearch.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace {

using Board = GridPathSearch::Board;
using Coordinates = GridPathSearch::Coordinates;

const std::vector<Coordinates> Portals{{1, 10}, {5, 10}};

/// The Game room's board on a busy night: two portals in the top row and a dozen foundations.
Board GameBoard() {
    Board board(7, 10);
    for (Coordinates cell :
         {Coordinates{1, 7}, {5, 7}, {3, 5}, {2, 2}, {4, 2}, {0, 4}, {6, 4}, {2, 8}, {4, 8}, {3, 7}, {1, 3}, {5, 3}})
        board.SetOccupied(cell, true);
    return board;
}

/// Walks through the free cells a player could tap, so every run tests a different place.
class TapCycle {
public:
    TapCycle() : _board(GameBoard()) {
        for (int c = 0; c < _board.Columns(); ++c)
            for (int r = 1; r <= _board.Rows(); ++r)
                if (_board.IsPassable({c, r})) _cells.push_back({c, r});
    }
    Board& Grid() { return _board; }
    // The counter only grows and the remainder wraps it, so the list of cells must not be empty.
    Coordinates Next() { return _cells[_next++ % _cells.size()]; }

private:
    Board _board;
    std::vector<Coordinates> _cells;
    std::size_t _next = 0;
};

/// The plainest search that answers the same question, as the yardstick for the build test.
bool ReachesByBreadthFirst(const Board& board, Coordinates start, Coordinates goal) {
    std::vector<unsigned char> seen(board.CellSlots(), 0);
    std::deque<Coordinates> frontier{start};
    seen[board.IndexOf(start)] = 1;
    while (!frontier.empty()) {
        Coordinates current = frontier.front();
        frontier.pop_front();
        if (current == goal) return true;
        for (auto [dx, dy] : GridPathSearch::Directions) {
            Coordinates next{current.first + dx, current.second + dy};
            // IsPassable stands first so that a neighbour off the board is not used as an index
            // into `seen`.
            if (board.IsPassable(next) && !seen[board.IndexOf(next)]) {
                // Marked when queued, not when taken out, so no cell enters the queue twice.
                seen[board.IndexOf(next)] = 1;
                frontier.push_back(next);
            }
        }
    }
    return false;
}

void BM_BuildTestOnATap(benchmark::State& state) {
    TapCycle taps;
    Board& board = taps.Grid();
    for (auto _ : state) {
        Coordinates cell = taps.Next();
        bool blocking = false;
        // The search stands left of ||, so it runs for both portals even once one is blocked;
        // swapped, the second search would be skipped and less work timed.
        for (Coordinates portal : Portals)
            blocking = GridPathSearch::IsBlockingPath(board, portal, cell, board.Gate()) || blocking;
        benchmark::DoNotOptimize(blocking);
    }
}
BENCHMARK(BM_BuildTestOnATap);

void BM_BreadthFirstPerPortal(benchmark::State& state) {
    TapCycle taps;
    Board& board = taps.Grid();
    for (auto _ : state) {
        Coordinates cell = taps.Next();
        // This search reads the board as it stands, so the tapped cell is occupied for both
        // portals and then freed. It was free when collected, so freeing it restores the board for
        // the next tap.
        board.SetOccupied(cell, true);
        bool blocking = false;
        for (Coordinates portal : Portals) blocking = !ReachesByBreadthFirst(board, portal, board.Gate()) || blocking;
        board.SetOccupied(cell, false);
        benchmark::DoNotOptimize(blocking);
    }
}
BENCHMARK(BM_BreadthFirstPerPortal);

} // namespace
