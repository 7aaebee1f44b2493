/*
 * Checks the A* search on small boards, against a breadth-first search written here and against
 * paths worked out by hand. The random test builds a board, runs both searches from the same start
 * to the gate, compares whether a way exists and how many cells it has, then walks the path found.
 * The fixed boards cover a cheaper way found late, the edge cases of start and gate, and the test
 * whether building on a cell would cut the portal off.
 */
#include "Game/Grid/GridPathSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace {

using Board = GridPathSearch::Board;
using Coordinates = GridPathSearch::Coordinates;
using Path = GridPathSearch::Path;

/// Number of cells on a shortest way, by breadth-first search: the yardstick for the A* search.
std::optional<int> BreadthFirstLength(const Board& board, Coordinates start, Coordinates goal) {
    // Holds 1 plus the distance from the start, so 0 can mean "not visited yet" and the goal's
    // value is directly comparable with the size of a path, which counts both ends.
    std::vector<int> cells(board.CellSlots(), 0);
    std::deque<Coordinates> frontier{start};
    cells[board.IndexOf(start)] = 1;
    while (!frontier.empty()) {
        Coordinates current = frontier.front();
        frontier.pop_front();
        if (current == goal) return cells[board.IndexOf(current)];
        for (auto [dx, dy] : GridPathSearch::Directions) {
            Coordinates next{current.first + dx, current.second + dy};
            // The start is never tested for being passable, so an occupied start still yields a
            // length. The visited check keeps the first value, which is the smallest because cells
            // leave the queue in order of distance.
            if (!board.IsPassable(next) || cells[board.IndexOf(next)] != 0) continue;
            cells[board.IndexOf(next)] = cells[board.IndexOf(current)] + 1;
            frontier.push_back(next);
        }
    }
    return std::nullopt;
}

/// A path walks one unit step at a time over passable cells from start to goal.
void ExpectWalkable(const Board& board, const Path& path, Coordinates start, Coordinates goal) {
    // Calling front() or back() on an empty vector is undefined, so this must stop the helper. It
    // leaves only the helper, not the test that called it.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
    for (std::size_t i = 1; i < path.size(); ++i) {
        // The sum is 0 for standing still and 2 for a diagonal, so exactly 1 allows just the four
        // straight steps.
        EXPECT_EQ(std::abs(path[i].first - path[i - 1].first) + std::abs(path[i].second - path[i - 1].second), 1);
        EXPECT_TRUE(board.IsPassable(path[i]));
    }
}

Board BoardWithFoundations(int columns, int rows, const std::vector<Coordinates>& foundations) {
    Board board(columns, rows);
    for (auto cell : foundations) board.SetOccupied(cell, true);
    return board;
}

} // namespace

TEST(GridPathSearchTest, FindsAShortestPathOnRandomBoards) {
    // The fixed seed repeats the same sequence of boards from run to run, so the round number in a
    // failure leads back to its board.
    std::mt19937 random(20261230);
    for (int round = 0; round < 3000; ++round) {
        Board board(std::uniform_int_distribution(1, 8)(random), std::uniform_int_distribution(1, 11)(random));
        std::bernoulli_distribution occupied(std::uniform_real_distribution(0.0, 0.45)(random));
        // Rows start at 1, which leaves the gate cell in row 0 free. The start drawn below may
        // land on an occupied cell, and both searches must treat that alike.
        for (int c = 0; c < board.Columns(); ++c)
            for (int r = 1; r <= board.Rows(); ++r) board.SetOccupied({c, r}, occupied(random));
        Coordinates start{std::uniform_int_distribution(0, board.Columns() - 1)(random),
                          std::uniform_int_distribution(1, board.Rows())(random)};
        auto path = GridPathSearch::FindPath(board, start, board.Gate());
        auto expected = BreadthFirstLength(board, start, board.Gate());
        ASSERT_EQ(path.has_value(), expected.has_value()) << "round " << round;
        if (!path) continue;
        ASSERT_EQ(static_cast<int>(path->size()), *expected) << "round " << round;
        ExpectWalkable(board, *path, start, board.Gate());
    }
}

// A longer way reaches (1,5) first here; the cheaper one found later must overtake it.
TEST(GridPathSearchTest, ACheaperWayToAWaitingCellWins) {
    Board board = BoardWithFoundations(7, 10, {{1, 4}, {1, 9}, {2, 2}, {2, 6}, {3, 3}, {4, 3}, {5, 2}, {5, 10}});
    auto path = GridPathSearch::FindPath(board, {1, 10}, board.Gate());
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 15u);
    ExpectWalkable(board, *path, {1, 10}, board.Gate());
}

TEST(GridPathSearchTest, SmallBoardsAndTheGateCell) {
    struct Case {
        const char* name;
        int columns, rows;
        Coordinates start;
        std::vector<Coordinates> occupied;
        std::optional<Path> expected;
    };
    const Case cases[] = {
        {"open 4x2 board", 4, 2, {0, 2}, {}, Path{{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"portal on the gate cell", 4, 2, {2, 0}, {}, Path{{2, 0}}},
        {"occupied gate", 4, 2, {0, 2}, {{2, 0}}, std::nullopt},
        {"walled-off row", 3, 2, {0, 2}, {{0, 1}, {1, 1}, {2, 1}}, std::nullopt},
    };
    for (auto& c : cases) {
        Board board = BoardWithFoundations(c.columns, c.rows, c.occupied);
        // Compares the whole path, so the choice among equally short ways is pinned too: on the
        // open 4x2 board, going down to (0,1) first would also take five cells.
        EXPECT_EQ(GridPathSearch::FindPath(board, c.start, board.Gate()), c.expected) << c.name;
    }
}

TEST(GridPathSearchTest, BuildTestRefusesOnlyCellsThatCutThePortalOff) {
    // Column 0 then (1,1) is the only way down from the portal on (0,3) to the gate (1,0);
    // column 2 is a dead end.
    const Coordinates alreadyBuilt{1, 2};
    Board board = BoardWithFoundations(3, 3, {{1, 3}, alreadyBuilt, {2, 1}});
    struct Case {
        Coordinates cell;
        bool blocks;
    };
    // The portal's own cell and the gate count as blocking. The cell that already carries a
    // foundation changes nothing, so it does not.
    const Case cases[] = {{{0, 3}, true}, {{0, 2}, true},  {{1, 1}, true},
                          {{1, 0}, true}, {{2, 3}, false}, {{1, 2}, false}};
    for (auto& c : cases) {
        EXPECT_EQ(GridPathSearch::IsBlockingPath(board, {0, 3}, c.cell, board.Gate()), c.blocks)
            << c.cell.first << "," << c.cell.second;
        // The trial must put back the state the cell had before, not simply clear it: (1,2) has to
        // stay occupied while the others end up free.
        EXPECT_EQ(board.IsOccupied(c.cell), c.cell == alreadyBuilt) << "restored " << c.cell.first;
    }
    EXPECT_TRUE(GridPathSearch::FindPath(board, {0, 3}, board.Gate()).has_value());
}
