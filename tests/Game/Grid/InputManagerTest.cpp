/*
 * Drives touches through the input manager on a small board and checks which events a tap raises
 * and in what order. The fixture subscribes to the grid, the input manager and two cells, and each
 * listener appends a line to one shared journal. A test loads the board, may set the interaction
 * state or add objects on top, taps at the screen position of a cell, and compares the journal.
 * The interaction state is checked as well, because a tap can end a waiting state without raising
 * a click.
 */
#include "Game/Grid/BoardTestBed.h"

#include "Game/GameLayers.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"

#include "engine/physics/CircleCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using States = MainGameInteractionManager::MainInteractionStates;
using engine::TouchPhase;
using testing::ElementsAre;

/// A 4 x 2 board with a journal of what one tap raised, in order.
class InputManagerTest : public BoardTestBed {
protected:
    using Coordinates = GridController::Coordinates;

    // The listeners come last because they need the cells to exist, and so that nothing raised
    // while loading or in the first frame gets into the journal. The optional callback adds
    // objects to the scene while it loads.
    void LoadBoard(const std::function<void(engine::Scene&)>& furnish = {}) {
        Load(furnish);
        Frame();
        Listen();
    }
    void Listen() {
        subscriptions.push_back(grid->OnBeforeInteractableClicked.Subscribe([this] { journal.push_back("before"); }));
        subscriptions.push_back(
            input->OnPointerDown.Subscribe([this](IInteractable* tapped, engine::Vector2, bool overUI) {
                journal.push_back(std::string("down ") + Name(tapped) + (overUI ? " over menu" : ""));
            }));
        subscriptions.push_back(input->OnPointerDownUI.Subscribe([this] { journal.push_back("down UI"); }));
        // Just these two cells report clicks, so the tests tap on them when a click, or its
        // absence, matters.
        for (Coordinates at : std::vector<Coordinates>{{1, 1}, {2, 2}})
            subscriptions.push_back(grid->GetCell(at)->OnClick.Subscribe([this, at] {
                journal.push_back("click " + std::to_string(at.first) + "," + std::to_string(at.second));
            }));
    }
    // A null pointer means that the tap met no interactable, and it is journalled as "nothing"
    // rather than left out.
    std::string Name(IInteractable* tapped) const {
        if (!tapped) return "nothing";
        auto* cell = dynamic_cast<Cell*>(tapped);
        if (cell) return "cell " + std::to_string(cell->X()) + "," + std::to_string(cell->Y());
        return dynamic_cast<Foundation*>(tapped) ? "foundation" : "other";
    }
    engine::Vector2 ScreenOfCell(Coordinates at) const { return ScreenOf(grid->GetCellPosition(at)); }
    // Press and release go in as two separate touch updates with the same finger id. The journal
    // entries come from the press; the release adds none.
    void Tap(engine::Vector2 at, int finger = 0) {
        Touch({{finger, TouchPhase::Began, at}});
        Touch({{finger, TouchPhase::Ended, at}});
    }
    /// An overlay canvas with one raycast-target image on `layer`, covering the whole screen.
    void AddHudElement(engine::Scene& built, int layer) {
        auto& canvasObject = built.CreateRoot("Hud");
        engine::RectTransform::Of(canvasObject);
        canvasObject.AddComponent<engine::Canvas>();
        auto& element = canvasObject.AddChild("Element");
        engine::RectTransform& rect = engine::RectTransform::Of(element);
        rect.SetSizeDelta({720, 1280});
        element.AddComponent<engine::UIImage>();
        // The layer decides how the tap is treated: the UI layer turns it into a HUD tap, while
        // InteractableUI leaves it a board tap with the over-UI flag set.
        element.SetLayer(layer);
    }

    std::vector<std::string> journal;
    // Declared after the journal and therefore destroyed before it, since the listeners write into
    // the journal.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(InputManagerTest, ATapThatEndsAHerosWaitGivesTheBoardBackAndStillReachesTheListeners) {
    LoadBoard();
    mode->ChangeState(States::WAIT_A_TURN);
    Tap(ScreenOfCell({1, 1}));
    EXPECT_EQ(mode->CurrentState(), States::DEFAULT);
    // No "click 1,1" here: the tap is used up by ending the wait. The second tap, made in the
    // default state, does click.
    EXPECT_THAT(journal, ElementsAre("before", "down cell 1,1"));

    journal.clear();
    Tap(ScreenOfCell({1, 1}));
    EXPECT_THAT(journal, ElementsAre("before", "click 1,1", "down cell 1,1"));
}

TEST_F(InputManagerTest, OnlyANewFirstFingerTaps) {
    LoadBoard();
    const engine::Vector2 a = ScreenOfCell({1, 1});
    const engine::Vector2 b = ScreenOfCell({2, 2});
    Touch({{0, TouchPhase::Began, a}});
    // The first press is a proper tap and has been journalled. Clearing leaves only what the later
    // touches raise while finger 0 is held and then released.
    journal.clear();

    Touch({{1, TouchPhase::Began, b}});
    Touch({{0, TouchPhase::Moved, b}, {1, TouchPhase::Moved, a}});
    Touch({{0, TouchPhase::Stationary, b}});
    Touch({{0, TouchPhase::Ended, b}});
    Touch({{1, TouchPhase::Ended, a}});
    EXPECT_TRUE(journal.empty()) << "a second finger, moves and a held finger tap nothing";

    // Both fingers begin in the same update, and the first entry in the list wins, so (2,2) is
    // tapped and (1,1) is not.
    Touch({{0, TouchPhase::Began, b}, {1, TouchPhase::Began, a}});
    EXPECT_THAT(journal, ElementsAre("before", "click 2,2", "down cell 2,2")) << "two new fingers at once: the first";
}

TEST_F(InputManagerTest, ATapOnTheHudOverACellReachesTheCellThenOnlyTheHudListeners) {
    LoadBoard([this](engine::Scene& built) { AddHudElement(built, GameLayers::UI); });
    mode->ChangeState(States::WAIT_A_TURN);
    Tap(ScreenOfCell({1, 1}));
    EXPECT_EQ(mode->CurrentState(), States::DEFAULT);
    // The state has gone back to default, so the tap did act on the board beneath, but the
    // listeners get "down UI" in place of "down cell 1,1".
    EXPECT_THAT(journal, ElementsAre("before", "down UI"));
}

TEST_F(InputManagerTest, ATapOnTheBuildMenuIsABoardTapOverInteractableUi) {
    LoadBoard([this](engine::Scene& built) { AddHudElement(built, GameLayers::InteractableUI); });
    Tap(ScreenOfCell({2, 2}));
    EXPECT_THAT(journal, ElementsAre("before", "click 2,2", "down cell 2,2 over menu"));
}

TEST_F(InputManagerTest, AnIgnoredObjectHearsOnlyTheBeforeClick) {
    LoadBoard();
    grid->GetCell(1, 1)->IgnorePointer = true;
    mode->ChangeState(States::WAIT_A_TURN);
    Tap(ScreenOfCell({1, 1}));
    // The wait goes on because the ignored cell does not take the tap, although the pointer-down
    // listeners are still told which cell was hit.
    EXPECT_EQ(mode->CurrentState(), States::WAIT_A_TURN);
    EXPECT_THAT(journal, ElementsAre("before", "down cell 1,1"));
}

TEST_F(InputManagerTest, TheTapTakesTheFrontMostInteractableAndNeverARangeCircle) {
    LoadBoard();
    engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation")->Activate(*grid->GetCell(2, 2));
    auto& range = grid->GetCell(1, 1)->GetGameObject().AddChild("Range");
    range.SetLayer(GameLayers::Ranges);
    range.AddComponent<engine::CircleCollider>().SetRadius(5);
    // The circle is a child of cell (1,1) with its own depth, yet the tap below must still name
    // the cell.
    range.GetComponent<engine::CircleCollider>()->SetDepth(-10);

    Tap(ScreenOfCell({2, 2}));
    Tap(ScreenOfCell({1, 1}));
    Tap(ScreenOf({-10, 10}));
    // Three taps in a row: the foundation hides the cell under it, so there is no "click 2,2"; the
    // circle is passed over in favour of its cell; and the point off the board raises no "before",
    // as there is nothing to click.
    EXPECT_THAT(journal,
                ElementsAre("before", "down foundation", "before", "click 1,1", "down cell 1,1", "down nothing"));
}

} // namespace
