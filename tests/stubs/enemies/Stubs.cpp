// Stand-ins for the board's and the wave controller's code while it is not on main: just enough
// for the enemies' tests to stand a board of cells, a gate and a wave controller up.
#include "Game/GameStateMachine.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/Interactable.h"
#include "Game/Grid/WaveController.h"
#include "Game/PlayingStateMachine.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

// The gate: health taken on its first frame, lowered by hits.
void Gate::Initialize(GameStateMachine&, GameSettings&) {}
void Gate::SetAnimation(engine::ClipPlayer*) {}
void Gate::OnCreate() {}
void Gate::OnStart() { _health.SetValue(_maxHealth); }
void Gate::TakeDamage(int damage) {
    OnDamageTakem.Invoke();
    DamageTaken.Invoke();
    _health.SetValue(_health.Value() - damage);
}

// The board: one cell per slot from the cell template, placed at the documented centres.
void GridController::Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                                DI::Container& container, InventorySystem& inventorySystem) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    _container = &container;
    _inventorySystem = &inventorySystem;
}
void GridController::OnStart() {
    _cells.assign(static_cast<std::size_t>(_layout.Columns * (_layout.Rows + 1)), {});
    for (int x = 0; x < _layout.Columns; ++x)
        for (int y = 0; y <= _layout.Rows; ++y) {
            if (y == 0 && x != Gate().first) continue;
            engine::GameObject* object = EngineRef().Instantiate(_cellPrefab, &GetGameObject());
            Cell* cell = object->GetComponent<Cell>();
            cell->Initialize(x, y);
            object->GetTransform().SetPosition(GetCellPosition({x, y}));
            _cells[x * (_layout.Rows + 1) + y] = cell->GetWeakAs<Cell>();
        }
    OnGridPopulated.Invoke();
}
Cell* GridController::GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= _layout.Columns || y > _layout.Rows) return nullptr;
    return _cells.empty() ? nullptr : _cells[x * (_layout.Rows + 1) + y].Get();
}
engine::Vector2 GridController::GetCellPosition(Coordinates cell) const {
    const float size = _layout.CellSize;
    engine::Vector2 local{(cell.first + 0.5f) * size - _layout.Columns * size / 2, (cell.second + 0.5f) * size};
    return GetGameObject().GetTransform().TransformPoint(local);
}

// Cells and interactables: coordinates only.
void Cell::Initialize(int x, int y) {
    _x = x;
    _y = y;
}
bool Cell::CanInteractWith() { return true; }
void Cell::OnStart() {}
void Interactable::OnClicked() {}

// The wave controller: only its progression multiplier is read.
void WaveController::Setup() {}
int WaveController::CurrentWaveCount() { return 0; }
const NightData* WaveController::GetCurrentNight() { return nullptr; }
const WaveData* WaveController::GetCurrentWave(const NightData&) { return nullptr; }
void WaveController::HandlePortalEnemiesCleared(EnemyPortal&) {}
void WaveController::GameLost() {}
void WaveController::OnStart() {}

// A foundation is only passed along with the board's build event.
void Foundation::OnDestroy() {}
