/*
 * Checks boards laid out from BoardData assets instead of from a saved night. The constructor
 * writes a night without cell records, so the foundations and portals found on the grid come from
 * the asset under test. The match tests write an asset, add the component under test while the
 * match loads, hand it to OrderedGridSetup as its one action, and subscribe to its events. Setup
 * runs in the first frame, so subscriptions must come before Frame() and the checks after it.
 */
#include "Game/Grid/MatchBoardTestBed.h"

#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/VisitingSystem/BoardData.h"
#include "Game/VisitingSystem/BoardPopulator.h"

using namespace matchtest;

namespace {

class PresetBoardTest : public MatchBoardTestBed {
public:
    PresetBoardTest() {
        WriteNight("n", {WaveSpec{}}, nlohmann::json::array());
        WriteCollection({{"n"}});
    }
    static nlohmann::json FoundationAt(int x, int y, bool isTower = false, const std::string& tower = {}) {
        return {{"FoundationPrefab", "Test/Foundation"},
                {"FoundationCoordinates", {x, y}},
                {"IsTower", isTower},
                {"TowerPrefab", tower}};
    }
    // The wave element leaves out DelayBeforeGroup on purpose, so a test can see the value a
    // missing key ends up with.
    static nlohmann::json PortalAt(int x, int y) {
        return {{"PortalPrefab", "Test/Portal"},
                {"PortalCoordinates", {x, y}},
                {"WaveElements", {{{"Prefab", "Test/Nothing"}, {"EnemyCount", 3}}}}};
    }
    // Gives null for a cell that holds no foundation. The coordinates must name a cell of the
    // board, because GetCell's result is dereferenced straight away.
    Foundation* FoundationOn(int x, int y) const {
        return grid->GetCell(x, y)->GetGameObject().GetComponentInChildren<Foundation>();
    }
};

// Needs no match: the asset is written and read back through the asset store alone.
TEST_F(PresetBoardTest, ABoardAssetReadsItsRecords) {
    WriteAsset("BoardData", "b",
               {{"BoardCellDatas", {FoundationAt(1, 2, true, "Test/Tower")}}, {"PortalDatas", {PortalAt(0, 4)}}});
    const BoardData* board = engine.Assets().Get<BoardData>("b");

    // The size checks are ASSERTs because the lines below index into the lists, which would be
    // undefined on an empty one.
    ASSERT_EQ(board->BoardCellDatas.size(), 1u);
    EXPECT_EQ(board->BoardCellDatas[0].FoundationPrefab, "Test/Foundation");
    EXPECT_EQ(board->BoardCellDatas[0].FoundationCoordinates, (std::pair<int, int>{1, 2}));
    EXPECT_TRUE(board->BoardCellDatas[0].IsTower);
    EXPECT_EQ(board->BoardCellDatas[0].TowerPrefab, "Test/Tower");
    ASSERT_EQ(board->PortalDatas.size(), 1u);
    EXPECT_EQ(board->PortalDatas[0].PortalCoordinates, (std::pair<int, int>{0, 4}));
    ASSERT_EQ(board->PortalDatas[0].WaveElements.size(), 1u);
    EXPECT_EQ(board->PortalDatas[0].WaveElements[0].EnemyCount, 3);
    // PortalAt writes no delay, so 2 is the default that survives the read.
    EXPECT_FLOAT_EQ(board->PortalDatas[0].WaveElements[0].DelayBeforeGroup, 2);
    EXPECT_EQ(board->Name(), "b");
}

// The record at (7, 7) lies off the board. It must cost one error in the log and nothing else: the
// other records are still placed and the match still starts.
TEST_F(PresetBoardTest, TheTutorialBoardIsLockedAndLeavesPathsOpen) {
    WriteAsset("BoardData", "tutorial-board",
               {{"BoardCellDatas", {FoundationAt(0, 2), FoundationAt(7, 7)}},
                {"PortalDatas", {PortalAt(2, 4), PortalAt(0, 4)}}});
    // Filled in by the callback during LoadMatch, so it may be used only after that call returns.
    TutorialDataSpawner* spawner = nullptr;
    int done = 0;
    auto& controller = LoadMatch([&](engine::GameObject& board) {
        spawner = &board.AddComponent<TutorialDataSpawner>();
        spawner->SetBoardData(engine.Assets().Get<BoardData>("tutorial-board"));
        board.GetComponent<OrderedGridSetup>()->SetActions({spawner});
    });
    // Subscribed after loading but before the first frame, which is when the spawner works; a
    // later subscription would leave done at 0.
    auto seen = spawner->OnDataSetupDone.Subscribe([&] { ++done; });
    Frame();

    Cell& foundationCell = *grid->GetCell(0, 2);
    ASSERT_NE(FoundationOn(0, 2), nullptr);
    EXPECT_TRUE(foundationCell.IgnorePointer);
    EXPECT_TRUE(FoundationOn(0, 2)->IgnorePointer);
    // Being locked and being occupied are separate: the tutorial's foundations refuse the pointer
    // yet leave the cell free, while a visiting board's foundations occupy theirs.
    EXPECT_FALSE(foundationCell.Occupied()) << "enemies may walk through the tutorial's foundations";
    auto portals = spawner->SpawnedPortals();
    ASSERT_EQ(portals.size(), 2u);
    // Portals keep the order of their records, (2, 4) before (0, 4), and are not sorted by
    // coordinates.
    EXPECT_EQ(portals[0]->Owner(), grid->GetCell(2, 4));
    EXPECT_EQ(portals[1]->Owner(), grid->GetCell(0, 4));
    EXPECT_TRUE(grid->GetCell(2, 4)->IgnorePointer);
    EXPECT_FALSE(controller.IsBlockingPath(*grid->GetCell(2, 4))) << "they are not the wave controller's portals";
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Board tutorial-board: no cell at (7, 7)"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
}

// Goes through the ways a foundation record can end. Only the record at (1, 1) yields a tower, and
// only that foundation gets locked; the record naming a template without a tower logs an error but
// keeps its foundation.
TEST_F(PresetBoardTest, AVisitingBoardLocksItsTowersAndBlocksWithItsFoundations) {
    WriteAsset("BoardData", "visit",
               {{"BoardCellDatas",
                 {FoundationAt(0, 1), FoundationAt(1, 1, true, "Test/Tower"), FoundationAt(2, 1, true, ""),
                  FoundationAt(0, 2, true, "Test/Nothing")}},
                {"PortalDatas", {PortalAt(1, 4)}}});
    BoardPopulator* populator = nullptr;
    LoadMatch([&](engine::GameObject& board) {
        populator = &board.AddComponent<BoardPopulator>();
        populator->SetBoardDatas({engine.Assets().Get<BoardData>("visit")});
        board.GetComponent<OrderedGridSetup>()->SetActions({populator});
    });
    int built = 0, populated = 0;
    auto builtSeen = populator->OnFoundationBuilt.Subscribe([&](Foundation&) { ++built; });
    auto populatedSeen = populator->OnBoardPopulated.Subscribe([&] { ++populated; });
    Frame();

    // One row per foundation record: whether its foundation ignores the pointer, and whether a
    // tower stands on it.
    struct Expect {
        int X, Y;
        bool FoundationLocked;
        bool Tower;
    };
    for (const Expect& e :
         std::vector<Expect>{{0, 1, false, false}, {1, 1, true, true}, {2, 1, false, false}, {0, 2, false, false}}) {
        SCOPED_TRACE(std::to_string(e.X) + "," + std::to_string(e.Y));
        Foundation* foundation = FoundationOn(e.X, e.Y);
        ASSERT_NE(foundation, nullptr);
        EXPECT_TRUE(grid->GetCell(e.X, e.Y)->Occupied());
        EXPECT_EQ(foundation->IgnorePointer, e.FoundationLocked);
        auto* tower = foundation->GetGameObject().GetComponentInChildren<StandInTower>();
        EXPECT_EQ(tower != nullptr, e.Tower);
        // Three of the four rows expect no tower, so the lock is checked only where one was found.
        if (tower) {
            EXPECT_TRUE(tower->IgnorePointer);
        }
    }
    // The locked foundation under the tower still counts as registered, while the portal and the
    // cells add nothing: 4 + 1 = 5.
    EXPECT_EQ(grid->RegisteredInteractableCount(), 5) << "four foundations and the one tower";
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "the tower template 'Test/Nothing' gives no tower"));
    EXPECT_TRUE(grid->GetCell(1, 4)->IgnorePointer);
    EXPECT_NE(grid->GetCell(1, 4)->GetGameObject().GetComponentInChildren<EnemyPortal>(), nullptr);
    // Announced per foundation, not per tower, so the record whose tower failed counts too.
    EXPECT_EQ(built, 4);
    EXPECT_EQ(populated, 1);
}

// SetBoardDatas is left out here. The populator must log the lack and still announce that it is
// done, so that the match reaches Playing instead of waiting for a board.
TEST_F(PresetBoardTest, AVisitWithoutBoardsPlacesNothingAndStillStarts) {
    BoardPopulator* populator = nullptr;
    LoadMatch([&](engine::GameObject& board) {
        populator = &board.AddComponent<BoardPopulator>();
        board.GetComponent<OrderedGridSetup>()->SetActions({populator});
    });
    int populated = 0;
    auto seen = populator->OnBoardPopulated.Subscribe([&] { ++populated; });
    Frame();

    EXPECT_EQ(grid->RegisteredInteractableCount(), 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "lacks its boards"));
    EXPECT_EQ(populated, 1);
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
}

} // namespace
