/*
 * Entering BuildTower turns the tap receiver off, places the pointer and waits on the board's
 * tower event; the first tower built undoes all of it, so the next tap can move the lesson on.
 */
#include "Game/Tutorial/TutorialBuildTower.h"

#include "Game/Grid/BaseTower.h"
#include "Game/Grid/Cell.h"

namespace Game::Tutorial {

void TutorialBuildTower::OnCreate() {
    _gridController = FindInScene<GridController>("board");
    WhenEntering(TutorialState::BuildTower, [this] { ShowBuildTowerIndicator(); });
}

void TutorialBuildTower::ShowBuildTowerIndicator() {
    engine::Log::Info("Creating build tower indicator");
    SetNextStepInputActive(false);
    GridController* grid = _gridController.Get();
    // Past this line grid is used without a test, which relies on PointAtCell failing for a null
    // board.
    if (!PointAtCell(grid, _cellCoordinates, _indicatorPrefab, _indicatorInstance, "tower")) return;
    _towerBuilt = grid->OnTowerBuilt.Subscribe([this](BaseTower&) { GridController_OnTowerBuilt(); });
}

void TutorialBuildTower::GridController_OnTowerBuilt() {
    _towerBuilt.Dispose();
    DestroyIndicator(_indicatorInstance);
    SetNextStepInputActive(true);
}

} // namespace Game::Tutorial
