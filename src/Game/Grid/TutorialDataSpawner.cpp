/*
 * Furnishes the board from a stored BoardData: Setup places the foundations, then the portals, and
 * raises OnDataSetupDone. A record without a cell or a placed object is skipped and the rest go
 * on. Initialize has to come before Setup, which places nothing without the container.
 */
#include "Game/Grid/TutorialDataSpawner.h"

#include "Game/Grid/BoardDataPlacement.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/VisitingSystem/BoardData.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void TutorialDataSpawner::Initialize(GameStateMachine& gameStateMachine, DI::Container& container) {
    _gameStateMachine = &gameStateMachine;
    // Held as a plain pointer and not owned, so the container must still be alive when Setup
    // places the portals.
    _container = &container;
}

void TutorialDataSpawner::Setup() {
    GridController* grid = GetGridController();
    if (!_boardData || !grid || !_container) {
        engine::Log::ErrorF("The tutorial board on '{0}' lacks its board data, board or injection; nothing is placed",
                            GetGameObject().Name());
    } else {
        PlaceFoundations(*grid);
        PlacePortals(*grid);
    }
    // Raised on the failing path too, so a listener is not left waiting; it does not tell whether
    // anything was placed.
    OnDataSetupDone.Invoke();
}

void TutorialDataSpawner::PlaceFoundations(GridController& grid) {
    for (const auto& data : _boardData->BoardCellDatas) {
        Cell* cell = BoardDataPlacement::CellAt(grid, data.FoundationCoordinates, *_boardData);
        if (!cell) continue;
        // Set before the foundation is tried, so the cell ignores the pointer even if no
        // foundation can be placed on it.
        cell->IgnorePointer = true;
        Foundation* foundation = BoardDataPlacement::PlaceFoundation(*cell, data, *_boardData);
        if (!foundation) continue;
        foundation->Initialize(*cell);
        foundation->IgnorePointer = true;
    }
}

void TutorialDataSpawner::PlacePortals(GridController& grid) {
    for (const auto& data : _boardData->PortalDatas) {
        Cell* cell = BoardDataPlacement::CellAt(grid, data.PortalCoordinates, *_boardData);
        if (!cell) continue;
        if (EnemyPortal* portal = BoardDataPlacement::PlacePortal(*cell, data, *_container, *_boardData))
            _portals.push_back(portal->GetWeakAs<EnemyPortal>());
    }
}

// Built anew on each call, in the order of placement and without portals destroyed since.
std::vector<EnemyPortal*> TutorialDataSpawner::SpawnedPortals() const {
    std::vector<EnemyPortal*> portals;
    for (const auto& portal : _portals)
        if (portal) portals.push_back(portal.Get());
    return portals;
}
