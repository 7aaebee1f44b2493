/*
 * Lays out a visit's board during grid setup: Setup draws one entry of the scene's board list,
 * then places its foundations with their towers, and after them its portals. The container and the
 * list must both have been handed over before Setup runs, or it logs an error and places nothing.
 * Cells are found by coordinates through BoardDataPlacement, and an entry whose cell or foundation
 * comes back null is passed over while the rest goes on.
 */
#include "Game/VisitingSystem/BoardPopulator.h"

#include "Game/Grid/BoardDataPlacement.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/Interactable.h"
#include "Game/VisitingSystem/BoardData.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

void BoardPopulator::Initialize(DI::Container& container) { _container = &container; }

void BoardPopulator::Setup() {
    GridController* grid = GetGridController();
    if (_boardDatas.empty() || !grid || !_container) {
        engine::Log::ErrorF("The visiting board on '{0}' lacks its boards, board or injection; nothing is placed",
                            GetGameObject().Name());
    } else {
        // The pick indexes the list unchecked, so the upper bound must be exclusive: three boards
        // give 0, 1 or 2. An empty list was ruled out above.
        const int pick = EngineRef().GetRandom().Range(0, static_cast<int>(_boardDatas.size()));
        if (const BoardData* board = _boardDatas[pick]) {
            PlaceFoundations(*grid, *board);
            PlacePortals(*grid, *board);
        } else {
            engine::Log::ErrorF("The visiting board on '{0}' has no board data at {1}; nothing is placed",
                                GetGameObject().Name(), pick);
        }
    }
    // Raised after either error as well, so a listener learns that setup has ended, not that a
    // board exists.
    OnBoardPopulated.Invoke();
}

void BoardPopulator::PlaceFoundations(GridController& grid, const BoardData& board) {
    for (const auto& data : board.BoardCellDatas) {
        Cell* cell = BoardDataPlacement::CellAt(grid, data.FoundationCoordinates, board);
        if (!cell) continue;
        Foundation* foundation = BoardDataPlacement::PlaceFoundation(*cell, data, board);
        if (!foundation) continue;
        // Marked only once a foundation really stands here; a failed placement leaves the cell's
        // state as it was.
        cell->SetOccupied(true);
        foundation->Initialize(*cell);
        if (data.IsTower && !data.TowerPrefab.empty()) PlaceTower(*foundation, data.TowerPrefab, board);
        // Raised last, so a listener finds the tower and both pointer locks already in place.
        OnFoundationBuilt.Invoke(*foundation);
    }
}

void BoardPopulator::PlaceTower(Foundation& foundation, const std::string& towerPrefab, const BoardData& board) {
    engine::GameObject* object = EngineRef().Instantiate(towerPrefab, &foundation.GetGameObject());
    Interactable* tower = object ? object->GetComponent<Interactable>() : nullptr;
    if (!tower) {
        // The foundation stays tappable, as one without a tower does.
        engine::Log::ErrorF("Board {0}: the tower template '{1}' gives no tower; it is skipped", board.Name(),
                            towerPrefab);
        // A template with no Interactable on its root has still been instantiated under the
        // foundation, so the object is removed; when it is null there is nothing to remove.
        if (object) EngineRef().Destroy(*object);
        return;
    }
    // Set only after the tower is known to exist, since a locked foundation without a tower could
    // no longer be tapped.
    foundation.IgnorePointer = true;
    object->GetTransform().SetLocalPosition({0, 0});
    tower->IgnorePointer = true;
    tower->RegisterToGrid();
}

void BoardPopulator::PlacePortals(GridController& grid, const BoardData& board) {
    // Setup has already checked _container, which is dereferenced here without another test.
    for (const auto& data : board.PortalDatas)
        if (Cell* cell = BoardDataPlacement::CellAt(grid, data.PortalCoordinates, board))
            BoardDataPlacement::PlacePortal(*cell, data, *_container, board);
}
