/*
 * Loads the real level assets through an engine with the game registered and checks that they can
 * be played. One test goes through the chapters of the default collection, the other through each
 * night asset by name, whether or not a chapter uses it. For a night, the cell records are laid
 * out on a path search board, the portals are searched to the gate, and the waves are matched
 * against the portals by index. Both tests end by requiring that no error was logged.
 */
#include "Game/Grid/GridPathSearch.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "Game/Grid/WaveData.h"
#include "RegisterGame.h"
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using CellType = NightData::CellInfo::CellType;

/// Every level asset the game ships can be played: its records fit the match board, each portal
/// is fed by every wave and reaches the gate at the night's start.
class LevelContentTest : public testing::Test {
protected:
    // The Game room's board: 7 columns by 10 playing rows plus the gate row.
    static constexpr int BoardColumns = 7;
    static constexpr int BoardRows = 10;

    // The log capture is a member, so it already exists when this body runs, and errors logged
    // during registration count as well.
    LevelContentTest() {
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
    }

    engine::Engine engine;
    engine::LogCapture log;
};

TEST_F(LevelContentTest, EveryChapterNamesNightsThatLoad) {
    auto* collection = engine.Assets().Get<NightCollection>("Default");
    ASSERT_NE(collection, nullptr);
    ASSERT_GE(collection->CapitolCount(), 1);
    for (int c = 0; c < collection->CapitolCount(); ++c)
        for (auto* night : collection->GetCapitol(c)->Nights) EXPECT_NE(night, nullptr) << "chapter " << c;
    // Catches faults that still yield an asset, such as a chapter without nights, which is
    // reported only in the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelContentTest, EveryNightFitsTheBoardAndLeavesEachPortalAPath) {
    auto names = engine.Assets().ListNames<NightData>();
    ASSERT_FALSE(names.empty());
    for (auto& name : names) {
        SCOPED_TRACE(name);
        auto* night = engine.Assets().Get<NightData>(name);
        ASSERT_NE(night, nullptr);
        // CellInfosOn leaves out records that do not fit the board, so equal sizes mean that none
        // was dropped.
        EXPECT_EQ(night->CellInfosOn(BoardColumns, BoardRows).size(), night->CellInfos().size());

        GridPathSearch::Board board(BoardColumns, BoardRows);
        std::set<std::pair<int, int>> used;
        std::vector<GridPathSearch::Coordinates> portals;
        for (auto& cell : night->CellInfos()) {
            EXPECT_TRUE(used.insert(cell.Coordinates).second)
                << cell.Coordinates.first << "," << cell.Coordinates.second;
            if (cell.Type == CellType::Portal) {
                portals.push_back(cell.Coordinates);
                // Portals are not marked as occupied, so the way from one portal may run through
                // the cell of another.
                continue;
            }
            EXPECT_NE(cell.Coordinates, board.Gate()) << "a building on the gate cell";
            board.SetOccupied(cell.Coordinates, true);
        }
        EXPECT_FALSE(portals.empty());
        // Searched only after the whole list is read, because a building further down the list
        // could still close a way.
        for (auto portal : portals)
            EXPECT_TRUE(GridPathSearch::FindPath(board, portal, board.Gate()).has_value())
                << "portal " << portal.first << "," << portal.second;

        EXPECT_FALSE(night->Waves().empty());
        for (auto* wave : night->Waves()) {
            // Portal p is fed by entry p of the wave, so a wave needs at least as many entries as
            // there are portals. Surplus entries are accepted. This must be an ASSERT, as the loop
            // below indexes by portal.
            ASSERT_GE(wave->Portals().size(), portals.size());
            for (std::size_t p = 0; p < portals.size(); ++p) {
                EXPECT_FALSE(wave->Portals()[p].EnemyGroups.empty()) << "portal " << p;
                for (auto& group : wave->Portals()[p].EnemyGroups) {
                    EXPECT_NE(engine.Templates().Find(group.Prefab), nullptr) << "no enemy template " << group.Prefab;
                    EXPECT_GE(group.EnemyCount, 1);
                }
            }
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
