/*
 * Runs portals on a small board through their whole job: finding a path to the gate, spawning
 * groups of enemies along it during a wave, and reporting once the last one is gone. Tests place a
 * portal, Watch() it, run a frame for the first path search and then Start() the wave. From there
 * RunAndNoteSpawns and the clear event fill spawnsAt and reportsAt, which the checks compare with
 * the expected times. Searches are put off to the next frame, so a changed board shows in Path()
 * after a Frame().
 */
#include "Game/Grid/EnemyTestBed.h"
#include "Game/Grid/Foundation.h"

#include <algorithm>

using engine::Vector2;
using Coordinates = GridPathSearch::Coordinates;

/// Portals on the 4 x 2 board (gate cell (2, 0)).
class EnemyPortalTest : public EnemyTestBed {
protected:
    /// Counts the portal's clear reports and notes when its enemies appear.
    void Watch(EnemyPortal& portal) {
        // A test may watch several portals in turn, and earlier subscriptions stay in place; the
        // comparison keeps the reports of the latest one.
        portal.OnEveryEnemyCleared.Subscribe(portal, [this](EnemyPortal& reporter) {
            if (&reporter == watched) reportsAt.push_back(Now());
        });
        watched = &portal;
    }
    void RunAndNoteSpawns(double seconds) {
        // The small margin stops rounding in the summed steps from adding an extra frame.
        for (double t = 0; t < seconds - 1e-9; t += Step) {
            // Enemies out plus those killed is the number spawned so far, so its growth over a
            // frame is the number of new ones. With 2 out and 1 killed before, and 3 out after,
            // one spawn is noted. This needs Watch() first, and deaths that come from KillAll(),
            // as others are not in the count.
            const int before = watched->EnemiesOnField() + killed;
            Frame();
            for (int n = watched->EnemiesOnField() + killed - before; n > 0; --n)
                spawnsAt.push_back(Now() - wavesStart);
        }
    }
    void Start() {
        StartWave();
        wavesStart = Now();
    }
    /// Kills every enemy the portal has out, as a tower would.
    void KillAll() {
        // Enemies already dead may still be in the scene until the frame ends; skipping them keeps
        // each from being counted twice.
        for (Enemy* enemy : board->GetGameObject().GetComponentsInChildren<Enemy>())
            if (!enemy->IsDead()) {
                enemy->TakeDamage(1e6f);
                ++killed;
            }
    }
    // Marks the cell and no more. Tests that change the board after the first search ask for a new
    // one themselves.
    void Occupy(Coordinates cell) { board->GetCell(cell.first, cell.second)->SetOccupied(true); }

    EnemyPortal* watched = nullptr;
    // Seconds since Start(), whereas reportsAt holds absolute times from Now().
    std::vector<double> spawnsAt;
    std::vector<double> reportsAt;
    double wavesStart = 0;
    int killed = 0;
};

TEST_F(EnemyPortalTest, ThePathRunsFromThePortalToTheGateAQuarterBelowTheCellCentres) {
    EnemyPortal& portal = PlacePortal(0, 2, {});
    std::vector<Vector2> drawn;
    // Subscribed before the first frame, because that frame makes the search and announces its
    // path.
    portal.OnPathChanged.Subscribe(portal, [&](const std::vector<Vector2>& points) { drawn = points; });
    Frame();
    ASSERT_TRUE(portal.Path().has_value());
    const GridPathSearch::Path& path = *portal.Path();
    // From (0, 2) to (2, 0) is two steps along each axis, and steps are not diagonal: 4 steps, so
    // 5 cells with both ends.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), Coordinates(0, 2));
    EXPECT_EQ(path.back(), Coordinates(2, 0));
    ASSERT_EQ(drawn.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector2 centre = board->GetCellPosition(path[i]);
        EXPECT_FLOAT_EQ(drawn[i].x, centre.x);
        EXPECT_FLOAT_EQ(drawn[i].y, centre.y - 0.25f);
    }
}

TEST_F(EnemyPortalTest, TheBuildTestRefusesTheOwnCellAndCellsThatCutThePortalOff) {
    EnemyPortal& portal = PlacePortal(0, 2, {});
    Frame();
    // With (1, 2) built, the corner portal's one way out is (0, 1), so building there cuts it off.
    // Testing (1, 2) itself changes nothing, as it is taken already, and (3, 2) is not needed for
    // a route.
    Occupy({1, 2});
    struct Case {
        Coordinates cell;
        bool blocks;
    } cases[] = {{{0, 2}, true}, {{2, 0}, true}, {{0, 1}, true}, {{1, 2}, false}, {{3, 2}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(portal.IsBlockingPath(*board->GetCell(c.cell.first, c.cell.second)), c.blocks)
            << c.cell.first << "," << c.cell.second;
    EXPECT_FALSE(board->GetCell(0, 1)->Occupied()) << "the test leaves the cell as it was";
}

TEST_F(EnemyPortalTest, AFoundationOnThePathIsWalkedAroundFromTheNextFrameWhileWalkersKeepTheirWay) {
    EnemyPortal& portal = PlacePortal(3, 2, {Group(0, 1)});
    Watch(portal);
    int changes = 0;
    portal.OnPathChanged.Subscribe(portal, [&](const std::vector<Vector2>&) { ++changes; });
    Frame();
    const GridPathSearch::Path before = *portal.Path();
    Start();
    RunAndNoteSpawns(0.1);
    Enemy* walker = board->GetGameObject().GetComponentInChildren<Enemy>();
    ASSERT_NE(walker, nullptr);
    // A copy, so it can be compared with the walker's path after the portal has found a new one.
    const std::vector<Vector2> walkersWay = walker->WorldPositionPath();

    // The first cell after the portal's own, so the old path is certain to be cut while the
    // portal's other exit stays open.
    const Coordinates built = before[1];
    Occupy(built);
    Foundation foundation;
    // The event is raised by hand: the portal reacts to the announcement, and the occupied cell is
    // what changes the route.
    board->OnFoundationBuilt.Invoke(foundation);
    EXPECT_EQ(*portal.Path(), before) << "not before the next frame";
    Frame();
    ASSERT_TRUE(portal.Path().has_value());
    EXPECT_EQ(std::count(portal.Path()->begin(), portal.Path()->end(), built), 0);
    // One change from the first search and one from the search after the build.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(walker->WorldPositionPath(), walkersWay);
}

TEST_F(EnemyPortalTest, ABuildTestLeavesADueSearchDue) {
    EnemyPortal& portal = PlacePortal(0, 2, {});
    int changes = 0;
    portal.OnPathChanged.Subscribe(portal, [&](const std::vector<Vector2>&) { ++changes; });
    // Asked before any frame has run. The test searches on its own behalf and must neither store a
    // path nor use up the pending search, which the next frame still makes and announces once.
    EXPECT_FALSE(portal.IsBlockingPath(*board->GetCell(3, 2)));
    EXPECT_FALSE(portal.Path().has_value());
    Frame();
    EXPECT_EQ(changes, 1);
}

TEST_F(EnemyPortalTest, GroupsSpawnAfterTheirDelaysAndIntervals) {
    // Group takes a delay, a count and an interval. The first spawns at 2, 3 and 4 s; the second's
    // delay runs from the last spawn of the first, so it comes at 4 + 2 = 6 s.
    EnemyPortal& portal = PlacePortal(0, 2, {Group(2, 3, 1), Group(2, 1)});
    Watch(portal);
    Frame();
    Start();
    RunAndNoteSpawns(7);
    const double expected[] = {2, 3, 4, 6};
    ASSERT_EQ(spawnsAt.size(), 4u);
    // Spawns are noticed at the end of a frame, so each may be up to one step off.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(spawnsAt[i], expected[i], Step + 1e-6) << i;
    EXPECT_EQ(portal.RemainingEnemiesToSpawn(), 0);
}

TEST_F(EnemyPortalTest, ClearIsReportedHalfASecondAfterTheLastDeathWhileTheGateStands) {
    struct Case {
        int gateDamage;
        bool reported;
    } cases[] = {{0, true}, {9, true}, {1, false}}; // the gate's health: 10, 1, then 0
    // The rounds share one gate, so its damage adds up: 0, then 9, then 1 leave it at 10, 1 and 0.
    // Clearing counts with 1 health left and no longer at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gateDamage);
        reportsAt.clear();
        EnemyPortal& portal = PlacePortal(0, 2, {Group(0, 1)});
        Watch(portal);
        Frame();
        // The previous round left the machine in Playing. It has to go back to preparing, or
        // Start() would not begin a new wave.
        if (playing->CurrentState() == PlayingState::Playing) playing->Act(PlayingAction::Prepare);
        Start();
        RunAndNoteSpawns(0.1);
        KillAll();
        const double death = Now();
        if (c.gateDamage > 0) gate->TakeDamage(c.gateDamage);
        // Checked on both sides of the half second: nothing at 0.44 s, reported by 0.54 s.
        RunFor(0.44);
        EXPECT_TRUE(reportsAt.empty());
        RunFor(0.1);
        ASSERT_EQ(reportsAt.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NEAR(reportsAt[0] - death, 0.5, Step + 1e-6);
        }
    }
}

TEST_F(EnemyPortalTest, NothingIsReportedWhenEveryEnemyDiesBeforeTheLastGroupSpawned) {
    // The second group is due 3 s after the first. The field is empty from 0.1 s on, yet an empty
    // field alone must not end the wave while enemies are still to come.
    EnemyPortal& portal = PlacePortal(0, 2, {Group(0, 1), Group(3, 1)});
    Watch(portal);
    Frame();
    Start();
    RunAndNoteSpawns(0.1);
    KillAll();
    RunAndNoteSpawns(2);
    EXPECT_TRUE(reportsAt.empty());
    RunAndNoteSpawns(1.5);
    ASSERT_EQ(spawnsAt.size(), 2u);
    KillAll();
    RunFor(0.6);
    EXPECT_EQ(reportsAt.size(), 1u);
}

TEST_F(EnemyPortalTest, AReturnToPlayingFromAPauseStartsNoNewRun) {
    EnemyPortal& portal = PlacePortal(0, 2, {Group(0.5, 2, 0.5)});
    Watch(portal);
    Frame();
    Start();
    RunAndNoteSpawns(0.2);
    // Paused and resumed before the first spawn at 0.5 s. A second run started by the return to
    // Playing would give 4 spawns instead of 2.
    playing->Act(PlayingAction::Pause);
    playing->Act(PlayingAction::Resume);
    RunAndNoteSpawns(2);
    EXPECT_EQ(spawnsAt.size(), 2u);
}

TEST_F(EnemyPortalTest, AnEnemyThatWalksTheWholePathReachesTheGatesTrigger) {
    EnemyPortal& portal = PlacePortal(0, 2, {Group(0, 1)});
    Watch(portal);
    int died = 0;
    portal.OnEnemeyDied.Subscribe(portal, [&](Enemy&) { ++died; });
    Frame();
    Start();
    RunFor(6); // 4 cells of 1 at speed 1, and the clear delay
    // Reaching the gate costs it 1 of its 10 health. The enemy counts as died for the portal, so
    // the wave can end, but it pays no Dream Dust.
    EXPECT_EQ(gate->Health().Value(), 9);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(inventory.DreamDust().Value(), 0);
    EXPECT_EQ(reportsAt.size(), 1u) << "the wave ends";
}

TEST_F(EnemyPortalTest, APortalThatNeverFoundAPathSpawnsNothingButStillReportsItsWave) {
    // Walled in: both neighbours of the corner cell are built.
    Occupy({1, 2});
    Occupy({0, 1});
    EnemyPortal& portal = PlacePortal(0, 2, {Group(0, 2, 0.5)});
    Watch(portal);
    Frame();
    ASSERT_FALSE(portal.Path().has_value());
    Start();
    // Long enough for both enemies, due at 0 and 0.5 s. They are counted off without being
    // created, since a count that stayed above 0 would keep the wave from ever ending.
    RunAndNoteSpawns(1);
    EXPECT_TRUE(spawnsAt.empty());
    EXPECT_TRUE(board->GetGameObject().GetComponentsInChildren<Enemy>().empty());
    EXPECT_EQ(portal.RemainingEnemiesToSpawn(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "never found a path"));
    RunFor(0.5);
    EXPECT_EQ(reportsAt.size(), 1u);
}

TEST_F(EnemyPortalTest, AfterItsPathIsCutThePortalSendsEnemiesTheLastWayItFound) {
    EnemyPortal& portal = PlacePortal(0, 2, {Group(0, 1)});
    Watch(portal);
    Frame();
    // Kept before the cells are built, because Path() is empty after the next search. Unlike a
    // portal that never found a way, this one still has its last one to send enemies along.
    const std::vector<Vector2> found = portal.ConvertPath(*portal.Path());
    Occupy({1, 2});
    Occupy({0, 1});
    portal.RecalculatePortalPath();
    Frame();
    ASSERT_FALSE(portal.Path().has_value());
    Start();
    RunAndNoteSpawns(0.1);
    Enemy* enemy = board->GetGameObject().GetComponentInChildren<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->WorldPositionPath(), found);
}

TEST_F(EnemyPortalTest, SpawnedEnemiesGrowAndTurnIntoPlaceAndAreInjected) {
    waves->ProgressionMultiplier = 50;
    EnemyPortal& portal = PlacePortal(0, 2, {Group(0, 1)});
    Watch(portal);
    Frame();
    Start();
    // A single step, to catch the enemy right after it appears, still small and turned. Half a
    // second later it has full scale and no rotation.
    RunAndNoteSpawns(Step);
    Enemy* enemy = board->GetGameObject().GetComponentInChildren<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetGameObject().Parent(), &portal.Owner()->GetGameObject());
    EXPECT_LT(enemy->GetTransform().LocalScale().x, 0.5f);
    EXPECT_GT(enemy->GetTransform().LocalRotation(), 45);
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 150) << "injected with the wave controller";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(enemy->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(enemy->GetTransform().LocalRotation(), 0);
}
