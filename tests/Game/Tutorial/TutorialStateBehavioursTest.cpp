/*
 * Plays the first-level lesson on a built board and checks what each tutorial state shows, when it
 * lets the player tap on, and how it pauses, resumes or prepares the match. Most tests call Begin,
 * use TourTo to reach a state, then cause the event that state waits for: real time passing, an
 * enemy at the gate, cleared portals, or something built. They then compare the pointers, the tap
 * receiver, the playing state and the log. The receiver matters throughout, because it is off
 * while a state waits for something other than a tap.
 */
#include "Game/Tutorial/FirstLevelTutorialTestBed.h"

#include <algorithm>

using namespace tutorialtest;
using engine::LogLevel;
using engine::Vector2;

namespace {

class TutorialStateBehavioursTest : public FirstLevelTutorialTestBed {
protected:
    /// The board built and the lesson begun.
    void Begin(const std::vector<std::pair<int, int>>& portals = {{0, 4}, {2, 4}}) {
        // Loading alone does not start the lesson; the board is set up and the machine created in
        // the frames that follow. A test that must change something before that calls LoadLesson
        // itself.
        LoadLesson(portals);
        Frames(2);
    }
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.Level == LogLevel::Info) lines.push_back(line.Text);
        // The lines keep the order they were logged in, which the checks on the first line and on
        // the whole tour rely on.
        return lines;
    }
    static bool Near(Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 1e-3f; }
    Vector2 PositionOf(const engine::Component& c) const { return c.GetGameObject().GetTransform().Position(); }
    /// Every portal of the tour reports its wave cleared, as it does 0.5 s after its last enemy.
    void ClearEveryPortal() {
        // Stands in for playing the wave to its end, so a test can choose the moment at which the
        // foundation step gets its last report.
        for (EnemyPortal* portal : spawner->SpawnedPortals()) ReportCleared(*portal);
    }
};

TEST_F(TutorialStateBehavioursTest, PreparingHidesPlayAndLocksEveryCellAndTheFoundationsBuiltBeforeTheLesson) {
    LoadLesson();
    // The board's set-up runs inside the announcement of its cells, before the lesson's machine exists.
    Foundation* before = nullptr;
    // Subscribed before the first frame so that the handler is there when the cells are announced.
    // `before` stays null if the announcement never comes, which is why it is checked before use.
    spawner->OnDataSetupDone.Subscribe(*spawner, [&] { before = &BuildFoundationOn({0, 1}); });
    Frame();
    Foundation& after = BuildFoundationOn({1, 2});

    ASSERT_TRUE(machine->Created());
    ASSERT_FALSE(InfoLines().empty());
    EXPECT_EQ(InfoLines().front(), "Preparing tutorial");
    EXPECT_FALSE(playButtonObject->ActiveSelf());
    // Covers row 0 as well, where not every coordinate needs to have a cell; those without one are
    // skipped.
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y <= Rows; ++y)
            if (Cell* cell = grid->GetCell(x, y)) EXPECT_TRUE(cell->IgnorePointer) << x << "," << y;
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->IgnorePointer);
    EXPECT_FALSE(after.IgnorePointer) << "the hook ends when the lesson begins";
}

// The first tap enters ShowPortal and the second leaves it. Pointers and portals are compared
// index by index, so the pointers must also come in the spawner's order.
TEST_F(TutorialStateBehavioursTest, PortalPointersStandOnThePortalsUntilTheStateIsLeft) {
    Begin();
    Tap();
    auto pointers = Pointers("portal");
    auto portals = spawner->SpawnedPortals();
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_TRUE(Near(PositionOf(*pointers[0]), PositionOf(*portals[0])));
    EXPECT_TRUE(Near(PositionOf(*pointers[1]), PositionOf(*portals[1])));
    EXPECT_TRUE(ReceiverOn());
    Tap();
    EXPECT_TRUE(Pointers("portal").empty());
}

TEST_F(TutorialStateBehavioursTest, TheWaveRunsOneAndAHalfRealSecondsThenTheEnemiesArePointedAtAndTheMatchPauses) {
    Begin();
    TourTo(TutorialState::ShowPortal);
    Tap();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_FALSE(ReceiverOn());
    // Stopping three frames short and then running those three pins the end of the wait from both
    // sides: nothing may happen early, and the pause must have come by the end.
    Frames(RealFramesOfTheWait - 3);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_FALSE(ReceiverOn());
    Frames(3);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);
    EXPECT_TRUE(ReceiverOn());
    auto pointers = Pointers("enemy");
    ASSERT_EQ(pointers.size(), 2u);
    // Enemies are searched for from the portal's parent object, not under the portal itself; the
    // first one found must be the one the first pointer stands on.
    auto* firstEnemy = spawner->SpawnedPortals()[0]->GetGameObject().Parent()->GetComponentInChildren<Enemy>();
    ASSERT_NE(firstEnemy, nullptr);
    EXPECT_TRUE(Near(PositionOf(*pointers[0]), PositionOf(*firstEnemy)));
    Tap();
    EXPECT_TRUE(Pointers("enemy").empty());
}

// The lesson wants to pause the match at the end of its wait, but the match is already paused by
// the page. It has to hold back until the page resumes play and then pause for itself, and the
// missing "Cannot act on" lines show that it never asked for a refused pause.
TEST_F(TutorialStateBehavioursTest, APagePausingDuringTheWaitDefersThePauseUntilItResumes) {
    Begin();
    TourTo(TutorialState::ShowEnemies);
    Frames(30);
    playing->Act(PlayingAction::Pause); // the pause page opens
    Frames(RealFramesOfTheWait);
    EXPECT_FALSE(ReceiverOn()) << "the lesson waits for the page";
    EXPECT_TRUE(Pointers("enemy").empty());
    playing->Act(PlayingAction::Resume); // and closes
    Frame();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);
    EXPECT_TRUE(ReceiverOn());
    EXPECT_EQ(Pointers("enemy").size(), 2u);
    EXPECT_FALSE(Logged(LogLevel::Exception, "Cannot act on"));
    EXPECT_FALSE(Logged(LogLevel::Error, "Cannot act on"));
}

// Once the match is lost there is nothing left to pause, but the receiver was switched off for the
// wait and must still come back on.
TEST_F(TutorialStateBehavioursTest, AnEndedMatchDuringTheWaitStillGivesTheReceiverBack) {
    Begin();
    TourTo(TutorialState::ShowEnemies);
    game->Act(GameAction::GameLost);
    Frames(RealFramesOfTheWait);
    EXPECT_TRUE(ReceiverOn());
    EXPECT_EQ(Count(LogLevel::Exception), 0);
}

// A wait that outlived its component would pause the match and switch the receiver on, so the test
// runs ten frames past the end and expects neither.
TEST_F(TutorialStateBehavioursTest, DestroyingTheEnemiesStepCancelsItsWait) {
    Begin();
    TourTo(TutorialState::ShowEnemies);
    engine.Destroy(*scene->FindObjectOfType<TutorialShowEnemies>());
    Frames(RealFramesOfTheWait + 10);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_FALSE(ReceiverOn());
}

// With one portal there is one enemy to follow, so the number of arrows equals the number of
// fractions.
TEST_F(TutorialStateBehavioursTest, ArrowsFollowEachEnemysPathAndTheSecondVisitWithNoEnemyShowsNone) {
    Begin({{0, 4}});
    TourTo(TutorialState::ShowPath);
    Enemy* enemy = spawner->SpawnedPortals()[0]->GetGameObject().Parent()->GetComponentInChildren<Enemy>();
    ASSERT_NE(enemy, nullptr);
    auto arrows = Pointers("path");
    ASSERT_EQ(arrows.size(), TutorialShowPath::ArrowFractions.size());
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const float t = TutorialShowPath::ArrowFractions[i];
        const Vector2 at = enemy->GetPositionAlongPath(t);
        const Vector2 ahead = enemy->GetPositionAlongPath(t + 0.01f);
        const engine::Transform& arrow = arrows[i]->GetGameObject().GetTransform();
        EXPECT_TRUE(Near(arrow.Position(), at)) << "arrow " << i;
        // The arrow is drawn pointing up: its turned up axis is the path's direction.
        const Vector2 up = Vector2{0, 1}.Rotated(arrow.Rotation());
        // A second point slightly further along the path gives the direction, and dividing by the
        // distance makes it a unit vector that can be compared with the turned up axis. Points (2,
        // 1) and (2.1, 1), for example, give (0.1, 0) and then (1, 0).
        const Vector2 along = (ahead - at) * (1 / Vector2::Distance(ahead, at));
        EXPECT_TRUE(Near(up, along)) << "arrow " << i;
    }
    EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);

    Tap();
    EXPECT_TRUE(Pointers("path").empty());
    TourTo(TutorialState::ShowPath); // through the gate and the foundation, every enemy gone
    EXPECT_TRUE(Pointers("path").empty());
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing) << "the second visit leaves preparation alone";
}

// ShowGate starts with the match running and the receiver off, because it waits for an enemy and
// not for a tap. Only when the trigger fires does it log, point at the gate and pause; the tap
// that leaves it sets the match going again.
TEST_F(TutorialStateBehavioursTest, TheGateIsShownWhenTheFirstEnemyReachesItAndLeavingItResumesTheMatch) {
    Begin();
    TourTo(TutorialState::ShowPath);
    Tap();
    EXPECT_EQ(machine->CurrentState(), TutorialState::ShowGate);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_FALSE(ReceiverOn());
    ASSERT_NE(Trigger(), nullptr);
    EXPECT_FALSE(Logged(LogLevel::Info, "Showing gate"));

    AdvanceWhileWaiting();

    EXPECT_EQ(Count(LogLevel::Info, "Showing gate"), 1);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);
    auto pointers = Pointers("gate");
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_TRUE(Near(PositionOf(*pointers[0]), PositionOf(*gate)));
    // Fires the event a second time by hand: the count must stay at 1, so the step has to drop its
    // subscription after the first enemy.
    Trigger()->OnEnemyReachedGate.Invoke(); // a later enemy: nobody listens any more
    EXPECT_EQ(Count(LogLevel::Info, "Showing gate"), 1);

    Tap();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_TRUE(Pointers("gate").empty());
}

// The first portal reports before the foundation step is entered, the second after. The step acts
// only when both are cleared, so a count begun on entry would miss the first report and wait
// forever.
TEST_F(TutorialStateBehavioursTest, APortalClearedWhileTheGateIsShownCountsForTheFoundationStep) {
    Begin();
    TourTo(TutorialState::ShowGate);
    ReportCleared(*spawner->SpawnedPortals()[0]);
    AdvanceWhileWaiting();
    Tap();
    ASSERT_EQ(machine->CurrentState(), TutorialState::BuildFoundation);
    EXPECT_TRUE(Pointers("foundation").empty());
    EXPECT_FALSE(ReceiverOn());

    ReportCleared(*spawner->SpawnedPortals()[1]);

    EXPECT_EQ(Count(LogLevel::Info, "Creating build foundation indicator"), 1);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    auto pointers = Pointers("foundation");
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_TRUE(Near(PositionOf(*pointers[0]), PositionOf(*grid->GetCell(LessonCell))));
    // Each cell from row 1 up must be locked except the lesson's own: the expected value is true
    // wherever (x, y) differs from LessonCell. There is no null check here, so these rows must be
    // full.
    for (int x = 0; x < Columns; ++x)
        for (int y = 1; y <= Rows; ++y)
            EXPECT_EQ(grid->GetCell(x, y)->IgnorePointer, std::make_pair(x, y) != LessonCell) << x << "," << y;
    EXPECT_FALSE(ReceiverOn());

    BuildFoundationOn({0, 1}); // any foundation will do
    Frame();
    EXPECT_TRUE(Pointers("foundation").empty());
    EXPECT_TRUE(ReceiverOn());
}

// Prepare is sent by hand before the portals clear. The step must see that the match is already
// preparing and not send it again, as a refused action would show up as a logged exception.
TEST_F(TutorialStateBehavioursTest, TheFoundationStepLeavesAWaveTheControllerPreparedAlready) {
    Begin({{0, 4}});
    TourTo(TutorialState::BuildFoundation);
    playing->Act(PlayingAction::Prepare);
    ClearEveryPortal();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    EXPECT_EQ(Pointers("foundation").size(), 1u);
    EXPECT_EQ(Count(LogLevel::Exception), 0);
}

// The pointer may appear during the pause, but preparing has to wait: the match stays Paused until
// Resume, and the next frame takes it to Preparing.
TEST_F(TutorialStateBehavioursTest, TheFoundationStepPreparesAPausedWaveOnceThePageResumesIt) {
    Begin({{0, 4}});
    TourTo(TutorialState::BuildFoundation);
    playing->Act(PlayingAction::Pause);
    ClearEveryPortal();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);
    EXPECT_EQ(Pointers("foundation").size(), 1u);
    playing->Act(PlayingAction::Resume);
    Frame();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    EXPECT_EQ(Count(LogLevel::Exception), 0);
}

TEST_F(TutorialStateBehavioursTest, AFoundationCellOffTheBoardIsNamedAndTheTapGoesOn) {
    LoadLesson({{0, 4}});
    // Has to come before the frames that start the lesson, so this test does not use Begin.
    buildFoundation->SetCellCoordinates({3, 3});
    Frames(2);
    TourTo(TutorialState::BuildFoundation);
    ClearEveryPortal();
    EXPECT_TRUE(Logged(LogLevel::Error, "(3, 3)"));
    // With no cell to point at, no build could be asked for, so the step hands control back to the
    // tap and the lesson can go on.
    EXPECT_TRUE(ReceiverOn());
    Tap();
    EXPECT_EQ(machine->CurrentState(), TutorialState::ShowPath);
}

TEST_F(TutorialStateBehavioursTest, TheTowerStepWaitsForATowerAndThePlayStepPointsAtTheButtonUntilItsFirstPress) {
    Begin({{0, 4}});
    // Stops the test bed from building on the player's behalf, so that the foundation and the
    // tower appear exactly when the test places them.
    buildWhenAsked = false;
    TourTo(TutorialState::BuildFoundation);
    ClearEveryPortal();
    BuildFoundationOn(LessonCell);
    TourTo(TutorialState::BuildTower);
    EXPECT_FALSE(ReceiverOn());
    auto towerPointers = Pointers("tower");
    ASSERT_EQ(towerPointers.size(), 1u);
    EXPECT_TRUE(Near(PositionOf(*towerPointers[0]), PositionOf(*grid->GetCell(LessonCell))));
    auto& towerObject = grid->GetCell(LessonCell)->GetGameObject().AddChild("Tower");
    grid->TowerBuilt(towerObject.AddComponent<BaseTower>());
    Frame();
    EXPECT_TRUE(Pointers("tower").empty());
    EXPECT_TRUE(ReceiverOn());

    Tap();
    EXPECT_EQ(machine->CurrentState(), TutorialState::ClickPlay);
    EXPECT_FALSE(ReceiverOn());
    EXPECT_TRUE(playButtonObject->ActiveSelf());
    auto playPointers = Pointers("play");
    ASSERT_EQ(playPointers.size(), 1u);
    const auto corners = engine::RectTransform::Of(*playButtonObject).ScreenCorners();
    ASSERT_TRUE(corners.has_value());
    // Corners 0 and 2 lie opposite each other, so their midpoint is the button's centre: (100,
    // 200) and (300, 260) give (200, 230). That is a screen point, while the pointer stands in the
    // world, hence the conversion through the camera.
    const Vector2 centre = ((*corners)[0] + (*corners)[2]) * 0.5f;
    const Vector2 expected = engine::Camera::Main(engine)->ScreenToWorldPoint(centre);
    EXPECT_TRUE(Near(PositionOf(*playPointers[0]), expected));

    playButton->OnClick.Invoke();
    Frame();
    EXPECT_TRUE(Pointers("play").empty());
    EXPECT_EQ(playButton->OnClick.Count(), 0u) << "the lesson stops listening after the first press";
    EXPECT_FALSE(ReceiverOn());
}

TEST_F(TutorialStateBehavioursTest, AFullTourLogsEachStepInOrderAndRefusesNothing) {
    Begin();
    TourTo(TutorialState::ClickPlay); // the portals clear on their own, the player builds when asked

    const std::vector<std::string> expected{"Preparing tutorial",
                                            "Showing portals",
                                            "Showing enemies",
                                            "Showing path",
                                            "Showing gate",
                                            "Creating build foundation indicator",
                                            "Showing path",
                                            "Creating build tower indicator",
                                            "Creating play button indicator"};
    // Only lines found in the expected list are kept, so other Info output does not matter. Order
    // and repeats are preserved, so a step logged twice or out of turn makes the comparison fail.
    std::vector<std::string> steps;
    for (const std::string& line : InfoLines())
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) steps.push_back(line);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Count(LogLevel::Exception), 0);
    EXPECT_FALSE(Logged(LogLevel::Error, "Cannot act on"));
}

} // namespace
