// Stand-ins for board and portal code that is being written beside the wave controllers. They keep
// only what the wave controller's tests lean on: cells found by coordinates, a registry, and a
// portal that keeps what it was handed. They go as soon as the real code is merged.
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/GridSetupAction.h"
#include "Game/Grid/Interactable.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Looks the grid up in the whole scene on first need and keeps a weak reference to it. Without a
// scene or a grid the result is null and the next call searches again.
GridController* GridSetupAction::GetGridController() {
    if (!_gridController && GetScene())
        if (auto* grid = GetScene()->FindObjectOfType<GridController>())
            _gridController = grid->GetWeakAs<GridController>();
    return _gridController.Get();
}

void GridController::Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                                DI::Container& container, InventorySystem& inventorySystem) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    // The container and the inventory system are held as plain pointers, so both must outlive the
    // grid.
    _container = &container;
    _inventorySystem = &inventorySystem;
}

void GridController::OnStart() {
    // Row 0 is an extra row for the gate, hence Rows + 1 slots per column, stored column by
    // column. With 5 rows, cell (2, 4) is at 2 * 6 + 4 = 16.
    _cells.assign(static_cast<std::size_t>(_layout.Columns * (_layout.Rows + 1)), {});
    for (int x = 0; x < _layout.Columns; ++x)
        for (int y = 0; y <= _layout.Rows; ++y) {
            // Row 0 gets a cell only in the gate's column; its other slots stay empty, and GetCell
            // returns null for them.
            if (y == 0 && x != Gate().first) continue;
            engine::GameObject* object = EngineRef().Instantiate(_cellPrefab, &GetGameObject());
            Cell* cell = object ? object->GetComponent<Cell>() : nullptr;
            if (!cell) continue;
            cell->Initialize(x, y);
            _cells[x * (_layout.Rows + 1) + y] = cell->GetWeakAs<Cell>();
        }
    // Raised after the loops, so listeners can already look up the cells.
    OnGridPopulated.Invoke();
}

// y may equal Rows because of the extra row. Before OnStart has filled the list, the result is
// null for coordinates inside the grid as well.
Cell* GridController::GetCell(int x, int y) const {
    if (x < 0 || x >= _layout.Columns || y < 0 || y > _layout.Rows) return nullptr;
    return _cells.empty() ? nullptr : _cells[x * (_layout.Rows + 1) + y].Get();
}

void GridController::RegisterInteractable(Interactable& interactable) {
    // Injection covers the interactable's game object and comes before it is listed; a grid that
    // has not been given a container skips it.
    if (_container) DI::VantorInjectUtils::InjectRoot(*_container, interactable.GetGameObject());
    _registeredInteractables.push_back(interactable.GetWeakAs<Interactable>());
}

// Counts registrations: an interactable registered twice counts twice, and an entry whose object
// is gone still counts.
int GridController::RegisteredInteractableCount() const { return static_cast<int>(_registeredInteractables.size()); }

void Interactable::Initialize(MainGameInteractionManager& manager) {
    _mainGameInteractionManager = manager.GetWeakAs<MainGameInteractionManager>();
}
void Interactable::OnClicked() {}
// Searches upwards from its own object, so the interactable must sit below the grid in the
// hierarchy to find it.
GridController* Interactable::GetGridController() const {
    if (!_gridController)
        if (auto* grid = GetGameObject().GetComponentInParent<GridController>())
            _gridController = grid->GetWeakAs<GridController>();
    return _gridController.Get();
}
// Does nothing when no grid is found, so the interactable then stays unregistered without any
// sign.
void Interactable::RegisterToGrid() {
    if (GridController* grid = GetGridController()) grid->RegisterInteractable(*this);
}

void Cell::Initialize(int x, int y) {
    _x = x;
    _y = y;
}
bool Cell::CanInteractWith() { return true; }
void Cell::OnStart() {}

void Foundation::Initialize(Cell& owner) {
    // The owner is set before registering, because registering may inject into this object at
    // once.
    _owner = owner.GetWeakAs<Cell>();
    RegisterToGrid();
}
void Foundation::OnDestroy() {}

void EnemyPortal::Initialize(Gate&) {}
void EnemyPortal::InitialSetup(Cell& owner, Groups waveGroups, DI::Container& container) {
    _owner = owner.GetWeakAs<Cell>();
    // The groups come in by value and are moved, so the portal has its own; the container is only
    // pointed to and must outlive it.
    _waveGroups = std::move(waveGroups);
    _container = &container;
}
// Compares identity, not coordinates: just the cell the portal stands on is blocked. Before
// InitialSetup there is no owner, and no cell is.
bool EnemyPortal::IsBlockingPath(const Cell& cell) const { return &cell == _owner.Get(); }
void EnemyPortal::OnStart() {}
void EnemyPortal::Update() {}
