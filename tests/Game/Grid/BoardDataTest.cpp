/*
 * Checks the data behind the board: the shipped assets, the refusal of bad settings, and the
 * switch grid of ToggleGridSO. The asset test loads real files through the engine's cache, while
 * the others call from_json or the grid's methods directly. Bad board numbers throw, whereas the
 * grid corrects a bad size and logs a write outside its bounds.
 */
#include "Data/GateSettings.h"
#include "Data/GridSettings.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/ToggleGridSO.h"
#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(BoardDataTest, TheShippedBoardAssetsReadAsTheMatchNeedsThem) {
    engine::Engine engine;
    // The asset root is set and the game registered before the first Get, which depends on both.
    engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
    RegisterGame(engine);
    engine::AssetCache& assets = engine.Assets();

    const GridSettings* board = assets.Get<GridSettings>("Game");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Columns, 7);
    EXPECT_EQ(board->Rows, 10);
    EXPECT_EQ(board->YOffset, 0);

    const auto* build = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->PurchaseMethod, PurchaseType::PAY);
    EXPECT_GT(build->Cost, 0);
    // Three foundations must cost less than 1000 together, so a price of 333 passes (999) and 334
    // does not (1002).
    EXPECT_LT(build->Cost * 3, 1000) << "foundations leave most of the starting budget for towers";
    EXPECT_EQ(build->FoundationPrefab(), "Prefabs/Foundation");

    const auto* sell = assets.Get<DestroyInteractableAction>("Destroy");
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->PurchaseMethod, PurchaseType::REDEEM);
    ASSERT_NE(assets.Get<GateSettings>("Game"), nullptr);
}

TEST(BoardDataTest, BadBoardNumbersAndAnUnknownPurchaseMethodAreRefused) {
    // This switch is static and outlives the test, so it is turned back on at the end.
    engine::Log::SetConsoleEnabled(false);
    const std::vector<nlohmann::json> boards{{{"Columns", -1}}, {{"Rows", -2}}, {{"CellSize", 0}}};
    for (const nlohmann::json& bad : boards) {
        // Fresh settings for each case, so nothing read from one can affect the next.
        GridSettings settings;
        EXPECT_THROW(from_json(bad, settings), std::exception) << bad.dump();
    }
    BuildFoundationInteractableAction action;
    EXPECT_THROW(from_json(nlohmann::json{{"PurchaseMethod", "STEAL"}}, action), std::exception);
    // The method may also be given as a number: 1 reads as REDEEM. Unknown text throws instead of
    // falling back to a default.
    from_json(nlohmann::json{{"PurchaseMethod", 1}}, action);
    EXPECT_EQ(action.PurchaseMethod, PurchaseType::REDEEM);
    engine::Log::SetConsoleEnabled(true);
}

TEST(ToggleGridSOTest, ResizingKeepsTheSwitchesInFlatOrder) {
    ToggleGridSO grid;
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Columns(), 3);
    // The flat index is row x columns + column. With 3 columns, (1, 2) is 1 x 3 + 2 = 5 and (2, 2)
    // is 8.
    grid.SetValue(0, 1, true); // flat 1
    grid.SetValue(1, 2, true); // flat 5
    grid.SetValue(2, 2, true); // flat 8

    grid.Resize(2, 4); // 8 switches: flat 8 is dropped, 1 and 5 stay
    EXPECT_TRUE(grid.GetValue(0, 1));
    EXPECT_TRUE(grid.GetValue(1, 1)) << "flat index 5 is row 1, column 1 at 4 columns";
    // Exactly two are on, so resizing neither duplicated a switch nor turned on a new one.
    EXPECT_EQ(std::count(grid.Toggles().begin(), grid.Toggles().end(), true), 2);

    // Sizes below 1 are raised to 1, so the grid always keeps one cell. Flat 0 was off before and
    // stays off.
    grid.Resize(0, -3);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Columns(), 1);
    EXPECT_FALSE(grid.GetValue(0, 0));
    EXPECT_FALSE(grid.GetValue(0, 1)) << "outside the grid reads off";

    // Opened after the read outside the grid above, so the one error counted belongs to the write.
    engine::LogCapture log;
    grid.SetValue(3, 0, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(ToggleGridSOTest, ReadsItsSizeAndSwitchesAndFitsShortLists) {
    ToggleGridSO grid;
    // Two switches for four cells: the list is filled up with off, which is what (1, 1), flat
    // index 3, shows.
    from_json(nlohmann::json{{"rows", 2}, {"columns", 2}, {"toggles", {false, true}}}, grid);
    EXPECT_TRUE(grid.GetValue(0, 1));
    EXPECT_FALSE(grid.GetValue(1, 1));
    EXPECT_EQ(grid.Toggles().size(), 4u);
}

} // namespace
