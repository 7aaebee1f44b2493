#pragma once

#include "Game/Grid/GridController.h"
#include "Game/Tutorial/TutorialStateBehaviour.h"

#include "engine/events/Subscription.h"
#include "engine/schedule/Routine.h"

class EnemyPortal;
class GameStateMachine;
class TutorialDataSpawner;

namespace Game::Tutorial {

/// Teaches building a foundation: once every portal of the lesson's board has cleared, returns the
/// match to preparing, points at the lesson's cell and opens that cell, alone, to taps. The tap
/// receiver is off until a foundation is built, anywhere.
///
/// Clears are counted from the moment ShowEnemies starts the wave, so a portal that clears while
/// the gate is being shown still counts.
class TutorialBuildFoundation : public TutorialStateBehaviour {
public:
    /// Inject-marked; the game machine is kept, not read.
    void Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine);
    /// Scene data: the template of the cell's pointer.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }
    /// Scene data: the cell the player builds on, (column, row); (3, 3) unless set.
    void SetCellCoordinates(GridController::Coordinates cell) { _cellCoordinates = cell; }

    /// How many portals have reported clear since the wave of the tour started.
    int PortalsCleared() const { return _portalsCleared; }

protected:
    /// Finds the machine, the scene's first board and tutorial board data; follows ShowEnemies
    /// (to start counting) and BuildFoundation.
    void OnCreate() override;

private:
    void StartCountingClears();
    void StartTutorialBuildFoundation();
    void Portal_OnEveryEnemyCleared(EnemyPortal& portal);
    /// Shows the indicator once the lesson is in BuildFoundation and every portal has cleared.
    void ShowIndicatorWhenCleared();
    void ShowIndicator();
    /// A task: returns a running wave to preparing, after a page that paused the match resumed it.
    engine::Routine PrepareBetweenWaves();
    void GridController_OnFoundationBuild();

    std::string _indicatorPrefab;
    GridController::Coordinates _cellCoordinates{3, 3};
    engine::Weak<GameStateMachine> _gameStateMachine;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    engine::Weak<GridController> _gridController;
    engine::Weak<engine::GameObject> _indicatorInstance;
    engine::Weak<TutorialDataSpawner> _tutorialDataSpawner;
    int _portalsCleared = 0;
    bool _countingClears = false;
    bool _indicatorShown = false;
    engine::Subscription _foundationBuilt;
};

} // namespace Game::Tutorial
