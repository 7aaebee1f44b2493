/*
 * Holds the lesson in BuildFoundation until the board's portals are clear and the player has built
 * a foundation. Counting starts on entering ShowEnemies, or here if that state was skipped, and
 * both the state entry and each clear report run the same check. When it passes, the indicator is
 * shown once, the match is sent back to preparing, and the board's foundation event turns the tap
 * receiver on again.
 */
#include "Game/Tutorial/TutorialBuildFoundation.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/PlayingStateMachine.h"
#include "Game/Tutorial/TutorialStateMachine.h"

#include "engine/Engine.h"

namespace Game::Tutorial {

void TutorialBuildFoundation::Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
}

void TutorialBuildFoundation::OnCreate() {
    _gridController = FindInScene<GridController>("board");
    _tutorialDataSpawner = FindInScene<TutorialDataSpawner>("tutorial board data");
    WhenEntering(TutorialState::ShowEnemies, [this] { StartCountingClears(); });
    WhenEntering(TutorialState::BuildFoundation, [this] { StartTutorialBuildFoundation(); });
}

void TutorialBuildFoundation::StartCountingClears() {
    // On the usual tour this runs twice, from ShowEnemies and from BuildFoundation. Without the
    // guard the second run would reset the count to 0 and subscribe to the portals again.
    if (_countingClears) return;
    _countingClears = true;
    _portalsCleared = 0;
    if (TutorialDataSpawner* spawner = _tutorialDataSpawner.Get())
        for (EnemyPortal* portal : spawner->SpawnedPortals())
            portal->OnEveryEnemyCleared.Subscribe(
                *this, [this](EnemyPortal& cleared) { Portal_OnEveryEnemyCleared(cleared); });
}

void TutorialBuildFoundation::StartTutorialBuildFoundation() {
    SetNextStepInputActive(false);
    // Reached straight from Prepare the wave has not been watched: count from here.
    StartCountingClears();
    // The last portal may have reported before this state was entered, so the check cannot wait
    // for another report.
    ShowIndicatorWhenCleared();
}

void TutorialBuildFoundation::Portal_OnEveryEnemyCleared(EnemyPortal&) {
    // Later waves report again; only the tour's wave is counted.
    if (_indicatorShown) return;
    ++_portalsCleared;
    ShowIndicatorWhenCleared();
}

void TutorialBuildFoundation::ShowIndicatorWhenCleared() {
    TutorialStateMachine* machine = GetTutorialStateMachine();
    // A clear reported in an earlier state is counted but shows nothing yet; the check made on
    // entering BuildFoundation picks it up.
    if (_indicatorShown || !machine || machine->CurrentState() != TutorialState::BuildFoundation) return;
    TutorialDataSpawner* spawner = _tutorialDataSpawner.Get();
    const int portals = spawner ? static_cast<int>(spawner->SpawnedPortals().size()) : 0;
    // With two portals and one cleared early, 1 >= 2 fails on entry and the second report gives 2
    // >= 2. Without a spawner the target is 0, so the indicator shows at once.
    if (_portalsCleared >= portals) ShowIndicator();
}

void TutorialBuildFoundation::ShowIndicator() {
    _indicatorShown = true;
    engine::Log::Info("Creating build foundation indicator");
    EngineRef().StartTask(PrepareBetweenWaves(), this);
    GridController* grid = _gridController.Get();
    Cell* cell = PointAtCell(grid, _cellCoordinates, _indicatorPrefab, _indicatorInstance, "foundation");
    if (!cell) return;
    // Here grid is used without a test, so PointAtCell must return no cell when the board is null.
    _foundationBuilt = grid->OnFoundationBuilt.Subscribe([this](Foundation&) { GridController_OnFoundationBuild(); });
    // Lifts, for this cell only, the lock that TutorialPrepare put on the board.
    cell->IgnorePointer = false;
}

engine::Routine TutorialBuildFoundation::PrepareBetweenWaves() {
    co_await WhileMatchPaused(_playingStateMachine);
    // The wave controller may have prepared the next wave already.
    ActFrom(_playingStateMachine, PlayingState::Playing, PlayingAction::Prepare);
}

void TutorialBuildFoundation::GridController_OnFoundationBuild() {
    // Dropped first, so foundations built later no longer switch the tap receiver.
    _foundationBuilt.Dispose();
    DestroyIndicator(_indicatorInstance);
    SetNextStepInputActive(true);
}

} // namespace Game::Tutorial
