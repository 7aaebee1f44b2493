/*
 * Plays the battle lesson from start to end by tapping the screen, and checks which step is
 * active, which widgets are in reach and when the lesson counts as done. `SetUp` boots the first
 * night and keeps pointers to the pieces of that scene; the tests then alternate between waiting
 * some seconds and tapping, because the steps and the build ring need time between taps. The
 * lesson is done once its preference key exists, which the first test expects at the gate's first
 * hit and not before.
 */
#include "BuildRingButton.h"
#include "GameFixture.h"

#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/PlayingStateMachine.h"
#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"
#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "Scenes/BattleLessonParts.h"
#include "UI/Tutorial/TextBubble.h"

#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The Game room's battle lesson on chapter 1's first night, played through taps on what the
/// screen shows.
class GameRoomBattleLessonTest : public GameFixture {
protected:
    static constexpr std::pair<int, int> LitCell{2, 6};

    void SetUp() override {
        BootOnSavedNight(0, 0);
        // At 60 frames a second this is 2.5 seconds.
        Frames(150); // the loading screen fades away
        scene = engine->Scenes().ActiveScene();
        runner = Find<Tutorial::TutorialManager>();
        board = Find<GridController>();
        playing = Find<PlayingStateMachine>();
        gate = Find<Gate>();
        ASSERT_NE(board, nullptr);
    }
    template <class T> T* Find() const {
        engine::Scene* active = engine->Scenes().ActiveScene();
        return active ? active->FindObjectOfType<T>(true) : nullptr;
    }
    // Steps are told apart by the name of their game object. The answer is false, not a crash,
    // when the room has no lesson or no step is active.
    bool ActiveStepIs(const std::string& name) const {
        return runner && runner->ActiveTutorial() && runner->ActiveTutorial()->GetGameObject().Name() == name;
    }
    // The key's presence counts and not its value, so a stored 0 also means done.
    bool LessonDone() const { return engine->Preferences()->HasKey(BattleLessonKey); }
    // Adding 0.5 rounds to the nearest frame, so 1.2 seconds give 72 frames even if the product
    // falls a hair short.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    engine::Vector2 ScreenOf(std::pair<int, int> cell) const {
        return engine::Camera::Main(*engine)->WorldToScreenPoint(board->GetCellPosition(cell));
    }
    /// Taps the open ring's button of `action` on `target`.
    void TapRing(Interactable& target, const char* kind, const std::string& action) {
        // Gives the ring that the caller's tap opened half a second before its button is looked
        // up.
        Seconds(0.5);
        const InteractableActionBase* asset = nullptr;
        if (std::string(kind) == "foundation") asset = engine->Assets().Get<BuildFoundationInteractableAction>(action);
        else asset = engine->Assets().Get<BuildTowerInteractableAction>(action);
        // When no button is found nothing is tapped, and the failure shows in the caller's check
        // for the building.
        if (auto at = BuildRingButton(*scene, target, asset)) Tap(*at);
        Frames(5);
    }
    Cell& Lit() const { return *board->GetCell(LitCell.first, LitCell.second); }

    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    Tutorial::TutorialManager* runner = nullptr;
    GridController* board = nullptr;
    PlayingStateMachine* playing = nullptr;
    Gate* gate = nullptr;
};

TEST_F(GameRoomBattleLessonTest, TheFirstNightTeachesBuildingStartsTheWaveOnATimerAndEndsOnTheGatesFirstHit) {
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(ActiveStepIs("Greeting"));
    EXPECT_EQ(Named("PlayButton"), nullptr) << "the play button is out of reach";
    Seconds(3);
    TapOn("Dismiss");
    Seconds(1.2);

    ASSERT_TRUE(ActiveStepIs("BuildFoundation"));
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    Seconds(1.2);
    Tap(ScreenOf(LitCell));
    TapRing(Lit(), "foundation", "BuildFoundation");
    Foundation* foundation = Lit().GetGameObject().GetComponentInChildren<Foundation>();
    ASSERT_NE(foundation, nullptr) << "built through the ring the lit cell opened";
    Seconds(1.2);

    ASSERT_TRUE(ActiveStepIs("BuildTower"));
    Seconds(1.2);
    // The same spot is tapped as before, but the foundation now stands there, so the ring belongs
    // to it and is looked up with it as the target.
    Tap(ScreenOf(LitCell));
    TapRing(*foundation, "tower", "BuildBallista");
    ASSERT_NE(foundation->GetGameObject().GetComponentInChildren<BaseTower>(), nullptr);
    Seconds(1.2);

    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing) << "the wave waits for its timer";
    EXPECT_EQ(Named("Spotlight"), nullptr) << "the shade is gone once both builds stand";
    // Nothing is tapped here: the wave has to start by itself.
    Seconds(2.2);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing) << "the timed start";
    ASSERT_TRUE(ActiveStepIs("GateWarning"));
    EXPECT_NE(Named("PlayButton"), nullptr) << "back for the later waves";
    Seconds(3);
    TapOn("Dismiss");
    Seconds(1.2);
    ASSERT_TRUE(ActiveStepIs("GateHit"));
    EXPECT_FALSE(LessonDone());

    // A lucky run of critical hits lets the ballista alone win the night; disarmed, it lets the
    // first nightmare through, whatever the draws.
    for (auto* attack : foundation->GetGameObject().GetComponentsInChildren<BaseEnemyAttackBehaviour>())
        attack->SetEnabled(false);
    const int health = gate->Health().Value();
    // Runs until the gate loses health, for at most 36000 frames, ten minutes of game time.
    for (int frame = 0; frame < 60 * 600 && gate->Health().Value() == health; ++frame) {
        // The lesson's timer started just the first wave. If the gate is still whole when that one
        // ends, the next is started by hand.
        if (playing->CurrentState() == PlayingState::Preparing) TapOn("PlayButton");
        Frames(1);
    }
    // Tells a real hit from a loop that merely ran out of frames.
    ASSERT_LT(gate->Health().Value(), health) << "a nightmare got through";
    EXPECT_TRUE(LessonDone());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Exception, "Cannot act on"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayButton"));
}

TEST_F(GameRoomBattleLessonTest, ATapWhereThePlayButtonRestsDuringTheLessonStartsNothingEarly) {
    ASSERT_TRUE(ActiveStepIs("Greeting"));
    // The play button is hidden: a tap on the bottom middle, where it rests, reaches nothing.
    const engine::PixelSize screen = engine->GetScreen().Size;
    // Screen y grows downwards here, so the height less 124 lies near the bottom edge.
    Tap({static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) - 124});
    Frames(45);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    Seconds(3);
    TapOn("Dismiss");
    Seconds(1.2);
    EXPECT_TRUE(ActiveStepIs("BuildFoundation"));
}

TEST_F(GameRoomBattleLessonTest, OnceTheKeyExistsTheNightShowsNoLessonAndNoWidgets) {
    // Written before the restart, because the room decides about the lesson when it is built anew.
    engine->Preferences()->SetInt(BattleLessonKey, 0);
    TapOn("PauseButton");
    TapOn("RestartButton");
    // Waits, for at most 900 frames, until the active scene is no longer the old one and the new
    // one has its board.
    for (int i = 0; i < 900 && (engine->Scenes().ActiveScene() == scene || !Find<GridController>()); ++i) Frames(1);
    Frames(150);
    // Everything is looked up afresh, as the pointers kept by `SetUp` belong to the scene that was
    // left.
    EXPECT_EQ(Find<Tutorial::TutorialManager>(), nullptr);
    EXPECT_EQ(Find<TextBubble>(), nullptr);
    EXPECT_EQ(Named("Spotlight"), nullptr);
    EXPECT_NE(Named("PlayButton"), nullptr);
    TapOn("PlayButton");
    EXPECT_EQ(Find<PlayingStateMachine>()->CurrentState(), PlayingState::Playing);
}

} // namespace
