#pragma once

#include "Game/Grid/GridController.h"
#include "Game/Tutorial/TutorialStateBehaviour.h"

#include "engine/events/Subscription.h"

namespace Game::Tutorial {

/// Teaches building a tower: points at the lesson's cell and keeps the tap receiver off until a
/// tower is built, anywhere.
class TutorialBuildTower : public TutorialStateBehaviour {
public:
    /// Scene data: the template of the cell's pointer.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }
    /// Scene data, with no default of its own: the cell whose foundation takes the tower.
    void SetCellCoordinates(GridController::Coordinates cell) { _cellCoordinates = cell; }

protected:
    /// Finds the machine and the scene's first board; follows BuildTower.
    void OnCreate() override;

private:
    void ShowBuildTowerIndicator();
    void GridController_OnTowerBuilt();

    std::string _indicatorPrefab;
    GridController::Coordinates _cellCoordinates{};
    engine::Weak<GridController> _gridController;
    engine::Weak<engine::GameObject> _indicatorInstance;
    engine::Subscription _towerBuilt;
};

} // namespace Game::Tutorial
