/*
 * Taps a simulated screen and checks when the build menu opens, moves and closes. A test aims at a
 * world place, which ScreenOf turns into a pixel, or at a fixed pixel, then reads the menu's
 * visibility and position. The targets are a free cell, a toy whose flags the test sets, a HUD
 * button and empty ground. The interaction state in `mode` is shared by the board and the toy, so
 * changing it alters what the same tap does.
 */
#include "UI/Game/BuildMenuTestBed.h"

#include "Game/GameLayers.h"
#include "Game/Grid/Cell.h"
#include "Scenes/SceneWidgets.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector2;
using Mode = MainGameInteractionManager::MainInteractionStates;

/// A board object whose acceptance the test sets.
class Toggled : public Interactable {
public:
    bool CanInteractWith() override { return Accepts; }
    bool Accepts = true;
};

/// The menu's controller over the test bed's board with a pickable toy on it and a HUD button (layer 5)
/// in the top left corner of the screen.
class BuildMenuUIControllerTest : public BuildMenuTestBed {
protected:
    // The base SetUp has to come first: it loads the scene and fills in the grid, mode and menu
    // that the toy and the HUD are built on.
    void SetUp() override {
        BuildMenuTestBed::SetUp();
        engine::GameObject& object = grid->GetGameObject().AddChild("BoardToy");
        object.SetLayer(GameLayers::Board);
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetSize({0.9f, 0.9f});
        collider.SetDepth(-1); // in front of the cell it stands on
        boardToy = &object.AddComponent<Toggled>();
        ToyPlace = grid->GetCellPosition({3, 2});
        object.GetTransform().SetPosition(ToyPlace);
        boardToy->Initialize(*mode);

        engine::GameObject& hud = SceneWidgets::AddCanvas(*scene, "HUD");
        // Anchored to the top left corner and offset 50 right and 50 down, so that TapHud's pixel
        // (30, 30) lands on it.
        engine::GameObject& button = SceneWidgets::AddElement(hud, "HudButton", {0, 1}, {0, 1}, {100, 100}, {50, -50});
        SceneWidgets::AddPicture(button, "ui_button_round", true);
        button.SetLayer(GameLayers::UI);
        Frame();
    }
    // Cell (1, 1) is not the toy's cell (3, 2), so the menu's position tells which of the two it
    // was opened on.
    Cell& FreeCell() const { return *grid->GetCell(1, 1); }
    Vector2 CellPlace() const { return grid->GetCellPosition({1, 1}); }
    void TapHud() { TapScreen({30, 30}); }
    Vector2 MenuPlace() const { return menu->GetGameObject().GetTransform().Position(); }

    /// Below the board, clear of the HUD.
    static constexpr Vector2 EmptyGround{360, 1270};
    Vector2 ToyPlace;
    Toggled* boardToy = nullptr;
};

TEST_F(BuildMenuUIControllerTest, StartsHiddenAndATapOnAFreeCellOpensItThereWithTheCellsActions) {
    EXPECT_FALSE(menu->IsVisible());
    // Hidden also means scaled to nothing, not just flagged as invisible.
    EXPECT_EQ(menu->GetGameObject().GetTransform().LocalScale(), Vector2(0, 0));
    TapWorld(CellPlace());
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(MenuPlace(), CellPlace());
    EXPECT_EQ(menu->Elements().size(), FreeCell().Infos().size());
    // Without this the size check above would pass with no elements on either side.
    EXPECT_FALSE(menu->Elements().empty());
}

TEST_F(BuildMenuUIControllerTest, TapsThatDoNotLandOnAnAcceptingObjectCloseIt) {
    struct Case {
        const char* Name;
        bool Accepts;
        bool IgnorePointer;
        Vector2 Where;
    };
    // The first two rows each spoil one of the toy's flags. The third leaves the toy fully
    // tappable, so there the close can only come from where the tap lands.
    const std::vector<Case> cases = {
        {"an object that refuses the tap", false, false, ScreenOf(ToyPlace)},
        {"an object that ignores the pointer", true, true, ScreenOf(ToyPlace)},
        {"empty ground", true, false, EmptyGround},
    };
    for (const Case& c : cases) {
        // Every case starts from an open menu, and sets both flags because the toy keeps them from
        // the case before.
        TapWorld(CellPlace());
        ASSERT_TRUE(menu->IsVisible());
        boardToy->Accepts = c.Accepts;
        boardToy->IgnorePointer = c.IgnorePointer;
        TapScreen(c.Where);
        EXPECT_FALSE(menu->IsVisible()) << c.Name;
    }
}

TEST_F(BuildMenuUIControllerTest, AHeroSelectedKeepsTheMenuAsItIsButASimulatedTapStillOpensIt) {
    TapWorld(ToyPlace);
    ASSERT_TRUE(menu->IsVisible());
    // From here until the return to DEFAULT, board taps neither close, move nor open the menu.
    mode->ChangeState(Mode::HERO_SELECTED);
    TapWorld(CellPlace());
    EXPECT_TRUE(menu->IsVisible()) << "not closed";
    EXPECT_EQ(MenuPlace(), ToyPlace) << "not moved to the cell";

    // Hidden by hand, since a tap cannot close it in this state; the next tap then shows that it
    // cannot open it either.
    menu->Hide();
    TapWorld(CellPlace());
    EXPECT_FALSE(menu->IsVisible()) << "not opened";

    // The state is still HERO_SELECTED: a click simulated through the grid opens the menu where a
    // real tap did not.
    grid->SimulateInteractableClicked(FreeCell());
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(MenuPlace(), CellPlace());

    mode->ChangeState(Mode::DEFAULT);
    TapWorld(ToyPlace);
    EXPECT_EQ(MenuPlace(), ToyPlace);
}

TEST_F(BuildMenuUIControllerTest, TheTapThatEndsAHerosWalkOpensTheRing) {
    // One tap does both jobs here: it returns the state to DEFAULT and opens the menu, with no
    // second tap needed.
    mode->ChangeState(Mode::WAIT_A_TURN);
    TapWorld(CellPlace());
    EXPECT_EQ(mode->CurrentState(), Mode::DEFAULT);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(MenuPlace(), CellPlace());
}

TEST_F(BuildMenuUIControllerTest, ATapOnTheHudClosesItUnlessInATutorial) {
    TapWorld(CellPlace());
    TapHud();
    EXPECT_FALSE(menu->IsVisible());

    // The first half left the menu closed, so it is opened again before the same HUD tap is tried
    // with the flag set.
    controller->SetIsTutorial(true);
    TapWorld(CellPlace());
    TapHud();
    EXPECT_TRUE(menu->IsVisible());
}

TEST_F(BuildMenuUIControllerTest, AHiddenRingHasNoLiveButtons) {
    TapWorld(CellPlace());
    Wait(0.3);
    // The pixel is taken while the ring is open, because a hidden menu has zero scale and its
    // buttons no longer cover their places.
    const Vector2 onButton = CentreOf(Element(0));
    // Proves that the pixel hits something while the ring is open; otherwise the empty result at
    // the end would mean nothing.
    ASSERT_FALSE(events.RaycastAll(onButton).empty());
    TapScreen(EmptyGround);
    ASSERT_FALSE(menu->IsVisible());
    EXPECT_TRUE(events.RaycastAll(onButton).empty());
}

TEST_F(BuildMenuUIControllerTest, ARingAtTheBoardsEdgeIsNudgedIntoViewAndBelowTheBoardsTop) {
    Cell& corner = *grid->GetCell(0, grid->Rows());
    const Vector2 cornerPlace = grid->GetCellPosition({0, grid->Rows()});
    // Pixel y grows downwards, so the board's top edge is the smallest y allowed. If that edge
    // lies above the screen the limit is the screen's own top: -20 becomes 0, while 90 stays 90.
    const float boardTopPixel = std::max(0.0f, ScreenOf(cornerPlace + Vector2{0, grid->CellSize() / 2}).y);
    std::vector<RecordingAction*> four;
    // The pointers stay valid because the test bed owns the actions until it is destroyed.
    for (int i = 0; i < 4; ++i) four.push_back(&NewAction(0));
    OpenOn(corner, four);
    Wait(0.3);
    EXPECT_NE(MenuPlace(), cornerPlace);
    for (BuildMenuElement* button : menu->Elements()) {
        // Kept in a local: a range over the dereferenced temporary would outlive it.
        const auto corners = button->GetGameObject().GetComponent<engine::RectTransform>()->ScreenCorners();
        ASSERT_TRUE(corners.has_value());
        for (Vector2 pixel : *corners) {
            EXPECT_GE(pixel.x, -0.01f);
            EXPECT_LE(pixel.x, 720.01f);
            EXPECT_GE(pixel.y, boardTopPixel - 0.01f);
        }
    }

    // Opening on the middle of the board must drop the shift the corner needed, so the position is
    // compared exactly.
    OpenOn(*toy, {&NewAction(0)});
    EXPECT_EQ(MenuPlace(), toy->GetGameObject().GetTransform().Position()) << "room enough: on its object";
}

} // namespace
