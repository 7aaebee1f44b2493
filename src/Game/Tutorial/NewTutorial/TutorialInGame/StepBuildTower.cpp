/*
 * Opens the build menu on the foundation inside the tapped cell, then lets the grid's tower event
 * hide the bubble.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildTower.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "UI/Tutorial/TextBubble.h"

#include "engine/scene/GameObject.h"

void StepBuildTower::StartTutorialStep() { StartOnCell(); }

void StepBuildTower::SpotlightTapped() {
    Cell* cell = _currentCell.Get();
    // Looked up at the tap rather than at the start, so a foundation added meanwhile is found; a
    // vanished cell takes the same exit as a missing foundation.
    Foundation* foundation = cell ? cell->GetGameObject().GetComponentInChildren<Foundation>() : nullptr;
    if (!foundation) {
        EndForMissing("foundation");
        return;
    }
    if (GridController* grid = Grid())
        _towerBuilt = grid->OnTowerBuilt.Subscribe([this](BaseTower& built) { TowerBuild(built); });
    OpenBuildMenuOn(*foundation);
}

void StepBuildTower::TowerBuild(BaseTower& /*tower*/) {
    _towerBuilt.Dispose();
    if (TextBubble* bubble = Bubble()) bubble->Hide(false);
}
