/*
 * Checks the board from its layout to its use: which cells exist and where they sit, how the
 * camera is fitted to the rug, and how foundations are built, sold and furnished. A test sets the
 * layout or rug size, calls Load, subscribes to what it wants to observe and then runs a frame.
 * That order matters, because the first frame creates the cells, announces them and fits the
 * camera. The later tests activate the shared action assets on cells and read the result from the
 * board, the cell and the wallet.
 */
#include "Game/Grid/BoardTestBed.h"

#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/DefaultFoundationSpawner.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/Foundation.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace {

using Coordinates = std::pair<int, int>;

class GridControllerTest : public BoardTestBed {
protected:
    // Playing rows run from 1 to Rows() and row 0 holds the gate cell, so the scan goes one step
    // past the board on every side to catch stray cells. It uses EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    std::set<Coordinates> CellsPresent() const {
        std::set<Coordinates> present;
        for (int c = -1; c <= grid->Columns(); ++c)
            for (int r = -1; r <= grid->Rows() + 1; ++r)
                if (Cell* cell = grid->GetCell(c, r)) {
                    EXPECT_EQ(std::pair(cell->X(), cell->Y()), std::pair(c, r)) << "the cell knows where it is";
                    present.insert({c, r});
                }
        return present;
    }
    BuildFoundationInteractableAction& BuildAction() {
        return *engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation");
    }
};

TEST_F(GridControllerTest, BuildsThePlayingRowsAndOneGateCellUnderTheMiddle) {
    struct Case {
        int columns;
        int rows;
        std::set<Coordinates> cells;
        float gateCellX; // the board's parent is at the origin
    };
    // The gate column is columns / 2 in whole numbers and its x is (column + 0.5) - columns / 2.0.
    // Four columns give column 2 at 2.5 - 2 = 0.5, five give column 2 at 2.5 - 2.5 = 0. With no
    // playing rows the gate cell alone remains.
    const std::vector<Case> cases{
        {4, 2, {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}, 0.5f},
        {5, 1, {{0, 1}, {1, 1}, {2, 0}, {2, 1}, {3, 1}, {4, 1}}, 0},
        {1, 0, {{0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        BoardTestBed::layout = {1, c.columns, c.rows, 0};
        Load();
        int populated = 0;
        // Subscribed between Load and Frame, since the announcement comes in the first frame. The
        // counter shows that the check inside really ran, and ran once.
        auto subscription = grid->OnGridPopulated.Subscribe([&] {
            ++populated;
            EXPECT_EQ(CellsPresent(), c.cells) << "every cell exists when the board announces them";
        });
        Frame();
        EXPECT_EQ(populated, 1);
        EXPECT_EQ(grid->Gate(), Coordinates(c.columns / 2, 0));
        ASSERT_NE(grid->GetCell(grid->Gate()), nullptr);
        EXPECT_NEAR(grid->GetCell(grid->Gate())->GetGameObject().GetTransform().Position().x, c.gateCellX, 1e-5f);
        EXPECT_NEAR(grid->GetCell(grid->Gate())->GetGameObject().GetTransform().Position().y, 0.5f, 1e-5f);
    }
}

// Without columns even the gate cell is left out, yet listeners waiting for the board must still
// be called.
TEST_F(GridControllerTest, ABoardWithoutColumnsHasNoCellsAndStillAnnouncesItself) {
    layout = {1, 0, 3, 0};
    Load();
    int populated = 0;
    auto subscription = grid->OnGridPopulated.Subscribe([&] { ++populated; });
    Frame();
    EXPECT_EQ(populated, 1);
    EXPECT_TRUE(CellsPresent().empty());
}

TEST_F(GridControllerTest, CellsSitOnTheirCentresAtTheCellSizeAndTheBoundsReachTheOrigin) {
    layout = {2, 3, 2, 0};
    Load();
    Frame();
    // Columns centred on the parent's x, row 0 starting at its y: (c + 0.5) x 2 - 3.
    const engine::Transform& corner = grid->GetCell(2, 2)->GetGameObject().GetTransform();
    EXPECT_NEAR(corner.Position().x, 2, 1e-5f);
    EXPECT_NEAR(corner.Position().y, 5, 1e-5f);
    EXPECT_EQ(corner.LossyScale(), engine::Vector2(2, 2));
    EXPECT_EQ(grid->GetCellPosition({0, 1}), engine::Vector2(-2, 3));

    // The bounds are taken over cell centres, not edges: the outer columns sit at -2 and 2, while
    // their edges would be at -3 and 3. The lowest centre is the gate cell's at y = 1, so the 0
    // comes from the origin.
    auto [low, high] = grid->GridBounds();
    EXPECT_NEAR(low.y, 0, 1e-5f) << "every cell lies above the origin, yet the bounds reach down to it";
    EXPECT_NEAR(low.x, -2, 1e-5f);
    EXPECT_NEAR(high.x, 2, 1e-5f);
    EXPECT_NEAR(high.y, 5, 1e-5f);
}

TEST_F(GridControllerTest, GetCellOutsideTheBoardIsNone) {
    Load();
    Frame();
    // The first four lie beyond an edge of the board. (0, 0) and (3, 0) are in the gate's row,
    // where only the gate column has a cell.
    for (Coordinates outside : std::vector<Coordinates>{{-1, 1}, {4, 1}, {0, 3}, {0, -1}, {0, 0}, {3, 0}})
        EXPECT_EQ(grid->GetCell(outside), nullptr) << outside.first << ", " << outside.second;
}

/// A phone held upright with a notch, a top bar of 120 canvas units on an overlay canvas.
class CameraFitTest : public GridControllerTest {
protected:
    static constexpr int Width = 1080;
    static constexpr int Height = 2340;
    static constexpr int Notch = 100;
    /// The canvas keeps its 720-unit reference width, so a canvas unit is 1.5 pixels here.
    static constexpr float CanvasScale = 1080.0f / 720;

    // Builds the board on the phone screen with a top bar of the given height in canvas units. The
    // rug's pivot goes to its bottom centre at y = -2 after loading, but before the first frame,
    // which does the fitting. A test that wants another rug size has to set rugSize before calling
    // this.
    void LoadPhone(float topBarHeight) {
        engine::Screen screen;
        screen.Size = {Width, Height};
        screen.SafeArea.top = Notch;
        engine.SetScreen(screen);
        Load([this, topBarHeight](engine::Scene& built) {
            auto& canvasObject = built.CreateRoot("Canvas");
            engine::RectTransform::Of(canvasObject);
            canvasObject.AddComponent<engine::Canvas>();
            auto& bar = canvasObject.AddChild("TopBar");
            engine::RectTransform& rect = engine::RectTransform::Of(bar);
            rect.SetSizeDelta({720, topBarHeight});
            grid->SetTopUI(&rect);
        });
        rug->SetPivot({0.5f, 0});
        rug->GetGameObject().GetTransform().SetPosition({0, -2});
    }
    float WorldYOfScreenY(float y) const { return camera->ScreenToWorldPoint({0, y}).y; }
};

TEST_F(CameraFitTest, TheRugFillsTheBandBetweenTheTopBarAndTheLowerQuarter) {
    struct Case {
        const char* shape;
        engine::Vector2 rug;
        bool heightBound;
    };
    for (const Case& c : {Case{"tall rug", {7, 11}, true}, Case{"wide rug", {10, 3}, false}}) {
        SCOPED_TRACE(c.shape);
        rugSize = c.rug;
        LoadPhone(120);
        Frame();
        const float topLine = Notch + 120 * CanvasScale;
        const float bottomLine = Height - Height / 4;
        // Screen y grows downwards and world y upwards, so the top line is the larger of the two
        // in world units.
        const float band = WorldYOfScreenY(topLine) - WorldYOfScreenY(bottomLine);
        const float visibleWidth = camera->ScreenToWorldPoint({Width, 0}).x - camera->ScreenToWorldPoint({0, 0}).x;

        EXPECT_NEAR(WorldYOfScreenY(bottomLine), -2, 1e-3f) << "the bottom line passes through the rug's pivot";
        EXPECT_LE(c.rug.y, band + 1e-3f);
        EXPECT_LE(c.rug.x, visibleWidth + 1e-3f);
        // The two checks above would also pass with the camera far too wide; this one demands that
        // the tighter side fits exactly.
        if (c.heightBound) EXPECT_NEAR(c.rug.y, band, 1e-3f);
        else EXPECT_NEAR(c.rug.x, visibleWidth, 1e-3f);
    }
}

TEST_F(CameraFitTest, ABandWithNoHeightLogsAndKeepsTheCamera) {
    // A bar of 2000 units ends at 100 + 3000 = 3100 pixels, far below the bottom line at 1755, so
    // the band would have a negative height.
    LoadPhone(2000);
    // Size and position are read before the frame that tries the fit, to compare with afterwards.
    const float size = camera->OrthographicSize();
    const engine::Vector2 position = camera->GetGameObject().GetTransform().Position();
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be fitted"));
    EXPECT_EQ(camera->OrthographicSize(), size);
    EXPECT_EQ(camera->GetGameObject().GetTransform().Position(), position);
    EXPECT_NE(grid->GetCell(1, 1), nullptr) << "the board is still built";
}

TEST_F(GridControllerTest, ABuiltFoundationBlocksItsCellAndSellingItFreesTheCellAndRefundsItsWorth) {
    Load();
    Frame();
    wallet.DreamDust().SetValue(100);
    std::vector<Foundation*> built, destroyed;
    auto onBuilt = grid->OnFoundationBuilt.Subscribe([&](Foundation& f) { built.push_back(&f); });
    auto onDestroyed = grid->OnFoundationDestroyed.Subscribe([&](Foundation& f) { destroyed.push_back(&f); });
    Cell& cell = *grid->GetCell(1, 2);

    // Activating the action does not charge the wallet: the final balance is the starting 100 plus
    // the refund, with no cost taken off.
    BuildAction().Activate(cell);
    ASSERT_EQ(built.size(), 1u);
    Foundation& foundation = *built[0];
    EXPECT_TRUE(cell.Occupied());
    EXPECT_EQ(foundation.Owner(), &cell);
    EXPECT_EQ(foundation.Worth, BuildAction().Cost);
    EXPECT_EQ(foundation.GetGameObject().Parent(), &cell.GetGameObject());
    EXPECT_EQ(foundation.GetGameObject().GetTransform().LocalPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(grid->RegisteredInteractableCount(), 1);
    EXPECT_THAT(foundation.GetGameObject().GetComponent<engine::SpriteRenderer>()->Sprite(),
                testing::AnyOf("foundation_a", "foundation_b", "foundation_c"));

    auto* sell = engine.Assets().Get<DestroyInteractableAction>("Destroy");
    ASSERT_EQ(foundation.Infos().back(), sell);
    sell->Activate(foundation);
    // The board drops its registration during the sale itself, while the cell and the destroyed
    // event are checked only after the next frame.
    EXPECT_EQ(grid->RegisteredInteractableCount(), 0);
    Frame();
    // The foundation may be gone by now, so its address is compared and nothing is read through
    // the reference.
    EXPECT_THAT(destroyed, testing::ElementsAre(&foundation));
    EXPECT_FALSE(cell.Occupied());
    EXPECT_EQ(wallet.DreamDust().Value(), 100 + BuildAction().Cost);
}

TEST_F(GridControllerTest, BuildingAFoundationOnAnythingButACellOnlyLogs) {
    Load();
    Frame();
    BuildAction().Activate(*grid->GetCell(1, 1));
    Foundation& foundation = *grid->GetCell(1, 1)->GetGameObject().GetComponentInChildren<Foundation>();
    int built = 0;
    // Subscribed after the first, valid build, so the count covers the rejected attempt alone.
    auto onBuilt = grid->OnFoundationBuilt.Subscribe([&](Foundation&) { ++built; });
    engine::LogCapture log;
    BuildAction().Activate(foundation);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, BuildFoundationInteractableAction::NotACellError));
    EXPECT_EQ(built, 0);
    EXPECT_EQ(foundation.GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(grid->RegisteredInteractableCount(), 1);
}

TEST_F(GridControllerTest, TheFoundationSpawnerFurnishesItsCellsAndSkipsOnesOffTheBoard) {
    DefaultFoundationSpawner* spawner = nullptr;
    Load([&](engine::Scene&) {
        spawner = &grid->GetGameObject().AddComponent<DefaultFoundationSpawner>();
        // The cell off the board stands between two good ones, so the test also shows that the
        // spawner carries on after logging it.
        spawner->SetCells({{0, 1}, {9, 9}, {3, 2}});
        spawner->SetFoundationPrefab("Prefabs/Foundation");
    });
    // Setup looks its cells up on the board, so it has to wait until the board announces them.
    auto setup = grid->OnGridPopulated.Subscribe([&] { spawner->Setup(); });
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(9, 9) is not on the board"));
    for (Coordinates furnished : std::vector<Coordinates>{{0, 1}, {3, 2}}) {
        Cell& cell = *grid->GetCell(furnished);
        EXPECT_TRUE(cell.Occupied());
        auto* foundation = cell.GetGameObject().GetComponentInChildren<Foundation>();
        ASSERT_NE(foundation, nullptr);
        // The spawner leaves the worth as it is, unlike the build action, which sets it to its
        // cost. Selling one of these would therefore refund nothing.
        EXPECT_EQ(foundation->Worth, 0) << "the template's worth";
    }
    EXPECT_EQ(grid->RegisteredInteractableCount(), 2);
}

/// An action that is only offered between waves.
class BetweenWavesAction : public InteractableActionBase {
public:
    // This flag is what the test observes; the action is never locked and does nothing when
    // activated.
    BetweenWavesAction() { IgnoreInPlayingState = true; }
    void Activate(Interactable&) override {}
    bool IsLocked() const override { return false; }
};

TEST_F(GridControllerTest, ActionsMarkedForBetweenWavesAreMissingOnlyWhileAWaveRuns) {
    Load();
    Frame();
    BetweenWavesAction betweenWaves;
    auto* sell = engine.Assets().Get<DestroyInteractableAction>("Destroy");
    Cell& cell = *grid->GetCell(1, 1);
    // The list is set once and never again, so the action's absence during a wave and its return
    // in the same position come from Infos() filtering by the current state at each call.
    cell.SetInfos({&betweenWaves, sell});

    game->TryAct(GameAction::StartGame);
    ASSERT_EQ(playing->CurrentState(), PlayingState::Preparing);
    EXPECT_EQ(cell.Infos(), (Interactable::Actions{&betweenWaves, sell}));
    playing->TryAct(PlayingAction::Playing);
    ASSERT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_EQ(cell.Infos(), Interactable::Actions{sell});
    playing->TryAct(PlayingAction::Prepare);
    EXPECT_EQ(cell.Infos(), (Interactable::Actions{&betweenWaves, sell}));
}

} // namespace
