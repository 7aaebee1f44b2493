/*
 * Checks the real visiting boards against the real chapter data, so an edit to an asset can fail
 * these tests with no change in code. The fixture points the engine at the source assets and
 * registers the game, and the tests then fetch assets by name. One test overlays each board on
 * each night in a path-search grid, one looks up the templates the boards name, and one compares a
 * foundation's worth with the price of building it. The log capture is a fixture member, so errors
 * logged while assets load are counted too.
 */
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridPathSearch.h"
#include "Game/Grid/Interactable.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "Game/VisitingSystem/BoardData.h"
#include "RegisterGame.h"
#include "Scenes/VisitingScene.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using CellType = NightData::CellInfo::CellType;

/// A visit lays one of the visiting boards over any night of the first chapter, drawn at random:
/// every pairing must fit together and leave every portal of the night its way to the gate.
class VisitingBoardContentTest : public testing::Test {
protected:
    // The match board: 7 columns by 10 playing rows plus the gate row.
    static constexpr int BoardColumns = 7;
    static constexpr int BoardRows = 10;

    VisitingBoardContentTest() {
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
    }
    // A missing asset fails the test without ending it: the caller gets a default board and never
    // a null. An ASSERT could not be used here, since it returns void from a function that has a
    // result.
    const BoardData& Board(const char* name) {
        const BoardData* board = engine.Assets().Get<BoardData>(name);
        EXPECT_NE(board, nullptr) << name;
        // Static, because the function returns a reference that has to outlive the call.
        static const BoardData none;
        return board ? *board : none;
    }

    engine::Engine engine;
    engine::LogCapture log;
};

TEST_F(VisitingBoardContentTest, EveryBoardFitsEveryFirstChapterNightAndLeavesEachPortalAPath) {
    const NightCollection* collection = engine.Assets().Get<NightCollection>("Default");
    ASSERT_NE(collection, nullptr);
    const NightCollection::Capitol* chapter = collection->GetCapitol(0);
    ASSERT_NE(chapter, nullptr);
    // An empty night list would let the loops below pass without checking anything.
    ASSERT_FALSE(chapter->Nights.empty());
    for (const char* boardName : VisitingBoardNames) {
        const BoardData& visiting = Board(boardName);
        for (std::size_t n = 0; n < chapter->Nights.size(); ++n) {
            SCOPED_TRACE(std::string(boardName) + " on night " + std::to_string(n));
            const NightData* night = chapter->Nights[n];
            ASSERT_NE(night, nullptr);
            // A fresh grid for each pairing, so cells taken by one board do not block the next.
            GridPathSearch::Board board(BoardColumns, BoardRows);
            // Holds the portals as well as the blocked cells, so a board cell on a portal is
            // caught even though the grid does not mark portals as occupied.
            std::set<GridPathSearch::Coordinates> nightCells;
            std::vector<GridPathSearch::Coordinates> portals;
            for (const auto& cell : night->CellInfos()) {
                nightCells.insert(cell.Coordinates);
                if (cell.Type == CellType::Portal) portals.push_back(cell.Coordinates);
                else board.SetOccupied(cell.Coordinates, true);
            }
            for (const auto& cell : visiting.BoardCellDatas) {
                const auto at = cell.FoundationCoordinates;
                // The gate is ruled out on its own because it is the goal of the searches below.
                EXPECT_TRUE(board.Contains(at) && at != board.Gate())
                    << "off the board at " << at.first << "," << at.second;
                EXPECT_FALSE(nightCells.contains(at)) << "on the night's cell " << at.first << "," << at.second;
                board.SetOccupied(at, true);
            }
            // Searched only once the whole board is laid, since a portal may be closed in by night
            // and board cells together.
            for (const auto& portal : portals)
                EXPECT_TRUE(GridPathSearch::FindPath(board, portal, board.Gate()).has_value())
                    << "portal " << portal.first << "," << portal.second << " is walled in";
        }
    }
}

TEST_F(VisitingBoardContentTest, BoardsHoldNoPortalsAndTheirFoundationsAndTowersAreRealTemplates) {
    for (const char* boardName : VisitingBoardNames) {
        SCOPED_TRACE(boardName);
        const BoardData& visiting = Board(boardName);
        EXPECT_TRUE(visiting.PortalDatas.empty()) << "only the visiting controller's portals may count";
        // Without this, an empty board would pass the loop below with no check made.
        EXPECT_FALSE(visiting.BoardCellDatas.empty());
        for (const auto& cell : visiting.BoardCellDatas) {
            EXPECT_NE(engine.Templates().Find(cell.FoundationPrefab), nullptr) << cell.FoundationPrefab;
            if (cell.IsTower) {
                EXPECT_NE(engine.Templates().Find(cell.TowerPrefab), nullptr) << cell.TowerPrefab;
            }
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(VisitingBoardContentTest, AHostsBareFoundationIsWorthWhatBuildingOneCosts) {
    const auto* build = engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation");
    ASSERT_NE(build, nullptr);
    ASSERT_GT(build->Cost, 0);
    // The scene is empty; it only gives the instantiated template a place to live.
    engine.Scenes().Register("Bare", [](engine::Scene&) {});
    engine.Scenes().LoadScene("Bare");
    engine::GameObject* foundation = engine.Instantiate(VisitingFoundationTemplatePath);
    ASSERT_NE(foundation, nullptr);
    ASSERT_NE(foundation->GetComponent<Foundation>(), nullptr);
    // Read with no frame run in between, so the worth must be right as soon as the template is
    // instantiated.
    EXPECT_EQ(foundation->GetComponent<Foundation>()->Worth, build->Cost);
}

} // namespace
