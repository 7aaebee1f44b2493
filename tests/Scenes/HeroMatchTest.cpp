/*
 * Plays one night with a hero from start to first shot: the hero is picked in the selection
 * window, tapped, sent to the corner of a cell, and left to fight once the wave starts. SetUp
 * boots the saved night and keeps pointers to the menu, the grid and the interaction manager,
 * which the test then reads. The steps depend on each other: the hero has to be spawned before it
 * can be selected, and selected before a tap on the board moves it.
 */
#include "GameFixture.h"

#include "Framework/DI/DICore.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/Cell.h"
#include "Game/HeroSystem/BaseHero.h"
#include "Game/HeroSystem/HeroController.h"
#include "Game/InventorySystem.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "UI/Game/BuildMenu.h"
#include "UI/InGame/HeroSelectionElement.h"
#include "UI/InGame/HeroSelectionMenu.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using Mode = MainGameInteractionManager::MainInteractionStates;

/// A night of the Game room for a player who owns both heroes, played by taps on the screen.
class HeroMatchTest : public GameFixture {
protected:
    void SetUp() override {
        // Written before the boot so that the night starts with these purchases; the test then
        // expects two heroes in the menu.
        WriteData("V1/Upgrades.json", R"({"PurchasedCategoryElements":["Ballista","Pillowguard","Starling"]})");
        BootOnSavedNight(0, 0);
        Frames(150); // the loading screen fades away
        menu = Find<UI::HeroSelectionMenu>();
        grid = Find<GridController>();
        mode = Find<MainGameInteractionManager>();
        // A fatal failure in SetUp keeps the test body from running, so the test uses these
        // pointers unchecked.
        ASSERT_TRUE(menu && grid && mode);
    }

    template <class T> T* Find() const { return engine->Scenes().ActiveScene()->FindObjectOfType<T>(true); }
    /// A tap on the middle of a UI element, then the frames an animated button waits before its click.
    void TapOn(const engine::GameObject& element) {
        const auto corners = element.GetComponent<engine::RectTransform>()->ScreenCorners();
        // A fatal assertion in a helper leaves only the helper: the test goes on without the tap.
        ASSERT_TRUE(corners.has_value()) << element.Name();
        // Corners 0 and 2 are taken as opposite, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        Tap(((*corners)[0] + (*corners)[2]) * 0.5f);
        Frames(45);
    }
    void TapWorld(engine::Vector2 world) {
        Tap(engine::Camera::Main(*engine)->WorldToScreenPoint(world));
        Frames(2);
    }
    bool RingOpen() const { return Find<UI::BuildMenu>()->IsVisible(); }
    static int Dust() { return DI::DICore::Root()->Resolve<InventorySystem>().DreamDust().Value(); }
    // Valid only after the test has set `hero`.
    engine::Vector2 HeroAt() const { return hero->GetGameObject().GetTransform().Position(); }

    UI::HeroSelectionMenu* menu = nullptr;
    GridController* grid = nullptr;
    MainGameInteractionManager* mode = nullptr;
    BaseHero* hero = nullptr;
};

TEST_F(HeroMatchTest, APickedHeroIsSentAcrossTheBoardAndFightsWhileTheBoardWaitsForItsWalk) {
    ASSERT_EQ(menu->SpawnedElements().size(), 2u);
    TapOn(menu->SpawnedElements()[1]->GetGameObject());         // Starling
    // The button is found by child order, so rearranging the window's children breaks this tap.
    TapOn(*menu->GetGameObject().Children()[0]->Children()[2]); // the window's play button
    hero = Find<HeroController>()->CurrentHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetGameObject().Name(), "Starling");
    EXPECT_FALSE(menu->GetGameObject().Children()[0]->ActiveSelf()) << "the window closed";

    TapWorld(HeroAt());
    ASSERT_EQ(hero->State(), BaseHero::HeroStates::SELECTED);
    // The cell's lower right corner: the hero walks there and leaves the rest of the cell free.
    const engine::Vector2 cell = grid->GetCellPosition({1, 5});
    const engine::Vector2 corner = cell + engine::Vector2{0.4f, -0.4f};
    // Taken before the tap, so the later comparisons show that neither tap on the cell spent any.
    const int dust = Dust();
    TapWorld(corner);
    EXPECT_FALSE(RingOpen()) << "a selected hero keeps the ring closed";
    EXPECT_EQ(Dust(), dust);
    EXPECT_EQ(hero->State(), BaseHero::HeroStates::MOVE);
    EXPECT_EQ(mode->CurrentState(), Mode::WAIT_A_TURN);

    // Measured after TapWorld's two frames, so this is the distance still to go. Allowing 60
    // frames per unit plus 30 spare, 3 units get 210 frames.
    const float walk = engine::Vector2::Distance(HeroAt(), corner);
    Frames(static_cast<int>(walk * 60) + 30);
    EXPECT_LT(engine::Vector2::Distance(HeroAt(), corner), 1e-3f);
    EXPECT_EQ(hero->State(), BaseHero::HeroStates::IDLE);
    EXPECT_EQ(mode->CurrentState(), Mode::DEFAULT);
    TapWorld(cell + engine::Vector2{-0.4f, 0.4f});
    EXPECT_TRUE(RingOpen()) << "after the walk the same cell opens the ring";
    EXPECT_EQ(Dust(), dust);

    int shots = 0;
    // Subscribed before the wave starts, so the first shot cannot be missed.
    hero->GetGameObject().GetComponentInChildren<BaseEnemyAttackBehaviour>()->OnAttack.Subscribe(
        *hero, [&](const std::vector<Enemy*>&) { ++shots; });
    auto* playing = Find<PlayingStateMachine>();
    ASSERT_TRUE(playing->TryAct(PlayingAction::Playing));
    // Stops at the first shot and gives up after 3600 frames, one minute of game time.
    for (int frame = 0; frame < 60 * 60 && shots == 0; ++frame) Frames(1);
    EXPECT_GT(shots, 0) << "the hero fights the wave";
}

} // namespace
