/*
 * Sets up a match's board and serves as its meeting point. On start it fits the camera to the rug,
 * fills the cell array and announces it; cell lookups give null before that. Placed interactables
 * then register here, which injects their services, and report being built or destroyed, which is
 * passed on as events or turned into dust for the inventory. The layout, templates and injected
 * services therefore need to be set before OnStart runs.
 */
#include "Game/Grid/GridController.h"

#include "Data/GridSettings.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Interactable.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// The container and inventory are held as plain pointers, so both must outlive the board; the
// state machines are held weakly and may go first.
void GridController::Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                                DI::Container& container, InventorySystem& inventorySystem) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    _container = &container;
    _inventorySystem = &inventorySystem;
}

void GridController::SetLayout(const GridSettings& settings) {
    _layout = {settings.CellSize, settings.Columns, settings.Rows, settings.YOffset};
}

void GridController::SetCamera(engine::Camera* camera) {
    _camera = camera ? camera->GetWeakAs<engine::Camera>() : engine::Weak<engine::Camera>{};
}

void GridController::SetTopUI(engine::RectTransform* topUI) {
    _topUI = topUI ? topUI->GetWeakAs<engine::RectTransform>() : engine::Weak<engine::RectTransform>{};
}

void GridController::SetRug(engine::SpriteRenderer* rug) {
    _rug = rug ? rug->GetWeakAs<engine::SpriteRenderer>() : engine::Weak<engine::SpriteRenderer>{};
}

Cell* GridController::GetCell(int x, int y) const {
    // Rows itself is a valid y, since row 0 is the extra gate row below the playing rows.
    if (x < 0 || x >= _layout.Columns || y < 0 || y > _layout.Rows) return nullptr;
    // Each column takes Rows + 1 slots: with 4 columns and 2 rows, cell (2, 1) is at 2 * 3 + 1 =
    // 7.
    const auto index = static_cast<std::size_t>(x * (_layout.Rows + 1) + y);
    return index < _cells.size() ? _cells[index].Get() : nullptr;
}

engine::Vector2 GridController::GetCellPosition(Coordinates cell) const {
    const float size = _layout.CellSize;
    const engine::Vector2 centre{(cell.first + 0.5f) * size, (cell.second + 0.5f) * size};
    return GetGameObject().GetTransform().TransformPoint(centre);
}

// The camera is fitted first, while the board's transform is still where the scene put it; the
// event comes last so that its listeners can look up cells.
void GridController::OnStart() {
    FitCamera();
    PopulateGrid();
    OnGridPopulated.Invoke();
}

namespace {

/// The top bar's height in screen pixels: its canvas units times the scale of the canvas it is on.
float TopBarPixels(const engine::RectTransform* topUI, const engine::Screen& screen) {
    if (!topUI) return 0;
    const auto* canvas = topUI->GetGameObject().GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor(screen) : 1;
    return topUI->SizeDelta().y * scale;
}

} // namespace

void GridController::FitCamera() {
    engine::Camera* camera = _camera.Get();
    engine::SpriteRenderer* rug = _rug.Get();
    if (!camera || !rug) {
        engine::Log::Error("The board has no camera or no rug to fit; the camera is kept as it is");
        return;
    }
    const engine::Screen& screen = EngineRef().GetScreen();
    const auto height = static_cast<float>(screen.Size.height);
    // The lines are measured upward from the screen's bottom, as the fit reasons; the engine's
    // screen points grow downward from the top, so each is turned over before it is converted.
    const engine::Rect safe = screen.SafeRect();
    // For an 800-pixel-high screen with the safe area starting 50 down, a 100-pixel bar and no
    // offset, the top line is at 650 and the bottom line at 200, a quarter of the height.
    const float topUp = (height - safe.y) - TopBarPixels(_topUI.Get(), screen) + _layout.YOffset;
    const float bottomUp = _layout.YOffset + static_cast<float>(screen.Size.height / 4);
    auto worldYOf = [&](float up) { return camera->ScreenToWorldPoint({0, height - up}, screen).y; };

    const float band = worldYOf(topUp) - worldYOf(bottomUp);
    const float visibleWidth = camera->ScreenToWorldPoint({static_cast<float>(screen.Size.width), 0}, screen).x -
                               camera->ScreenToWorldPoint({0, 0}, screen).x;
    const engine::Vector2 scale = rug->GetGameObject().GetTransform().LossyScale();
    const float rugWidth = std::abs(rug->Size().x * scale.x);
    const float rugHeight = std::abs(rug->Size().y * scale.y);
    // Band and visible width are divided by below; a bar reaching down to the bottom line makes
    // the band 0 or negative.
    if (band <= 0 || visibleWidth <= 0 || rugWidth <= 0 || rugHeight <= 0) {
        engine::Log::ErrorF("The board cannot be fitted between the top bar and the bottom line (band {0}, rug {1} x "
                            "{2}); the camera is kept as it is",
                            band, rugWidth, rugHeight);
        return;
    }
    // The larger ratio wins so that the rug fits both ways: a 6 x 8 rug against a visible width of
    // 4 and a band of 10 gives max(1.5, 0.8) = 1.5, so the camera shows half as much again.
    const float zoom = std::max(rugWidth / visibleWidth, rugHeight / band);
    camera->SetOrthographicSize(camera->OrthographicSize() * zoom);

    engine::Transform& cameraTransform = camera->GetGameObject().GetTransform();
    // worldYOf reads the camera anew, so this must follow the zoom. With the rug at y = -3 and the
    // bottom line at -5, the camera rises by 2 and the line meets the rug's position.
    const float rise = rug->GetGameObject().GetTransform().Position().y - worldYOf(bottomUp);
    cameraTransform.SetPosition(cameraTransform.Position() + engine::Vector2{0, rise});
}

void GridController::PopulateGrid() {
    const int columns = std::max(_layout.Columns, 0);
    const int rows = std::max(_layout.Rows, 0);
    const float size = _layout.CellSize;
    // 4 columns and 2 rows give 12 slots, of which 9 are meant for a cell: 8 playing cells and the
    // gate.
    _cells.assign(static_cast<std::size_t>(columns * (rows + 1)), {});
    // Must precede the loop, since GetCellPosition goes through this transform; 4 columns of size
    // 1 put the board at x = -2.
    GetGameObject().GetTransform().SetLocalPosition({-columns * size / 2, 0});

    // The bounds start as a point at the world origin, so they always enclose it.
    _boundsMin = _boundsMax = engine::Vector2{};
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r <= rows; ++r) {
            // The same integer division as Gate(): column 2 for both 4 and 5 columns.
            if (r == 0 && c != columns / 2) continue;
            engine::GameObject* made = EngineRef().Instantiate(_cellPrefab, &GetGameObject());
            Cell* cell = made ? made->GetComponent<Cell>() : nullptr;
            if (!cell) {
                engine::Log::ErrorF("The cell template \"{0}\" made no cell for ({1}, {2})", _cellPrefab, c, r);
                if (made) EngineRef().Destroy(*made);
                continue;
            }
            if (_container) DI::VantorInjectUtils::InjectRoot(*_container, *made);
            _cells[static_cast<std::size_t>(c * (rows + 1) + r)] = cell->GetWeakAs<Cell>();
            made->GetTransform().SetLocalScale({size, size});
            cell->Initialize(c, r);
            const engine::Vector2 position = GetCellPosition({c, r});
            made->GetTransform().SetPosition(position);
            _boundsMin = {std::min(_boundsMin.x, position.x), std::min(_boundsMin.y, position.y)};
            _boundsMax = {std::max(_boundsMax.x, position.x), std::max(_boundsMax.y, position.y)};
        }
    }
}

void GridController::RegisterInteractable(Interactable& interactable) {
    // Services go in before the entry is added and the event raised, so listeners of the count
    // meet an injected object.
    if (_container) DI::VantorInjectUtils::InjectRoot(*_container, interactable.GetGameObject());
    else
        engine::Log::ErrorF("The board was not injected, so {0} is registered without its services",
                            interactable.GetGameObject().Name());
    _registeredInteractables.push_back(interactable.GetWeakAs<Interactable>());
    OnRegisteredInteractablesCountChanged.Invoke(RegisteredInteractableCount());
}

void GridController::UnRegisterInteractable(Interactable& interactable) {
    // Get gives null for a destroyed object, so addresses are compared unchecked.
    auto found =
        std::find_if(_registeredInteractables.begin(), _registeredInteractables.end(),
                     [&](const engine::Weak<Interactable>& entry) { return entry.GetUnchecked() == &interactable; });
    if (found != _registeredInteractables.end()) _registeredInteractables.erase(found);
    OnRegisteredInteractablesCountChanged.Invoke(RegisteredInteractableCount());
}

int GridController::RegisteredInteractableCount() const { return static_cast<int>(_registeredInteractables.size()); }

void GridController::FoundationDestroyed(Foundation& foundation) {
    // Listeners run before the refund, so the dust they see does not include it yet.
    OnFoundationDestroyed.Invoke(foundation);
    if (_inventorySystem) _inventorySystem->GainDust(foundation.Worth);
}

void GridController::TowerDestroyed(BaseTower& tower) {
    if (_inventorySystem) _inventorySystem->GainDust(tower.Worth);
}

void GridController::SimulateInteractableClicked(Interactable& interactable) {
    OnSimulateInteractableClicked.Invoke(interactable);
}

void GridController::BeforeInteractableClicked() { OnBeforeInteractableClicked.Invoke(); }

void GridController::FoundationBuilt(Foundation& foundation) { OnFoundationBuilt.Invoke(foundation); }

void GridController::TowerBuilt(BaseTower& tower) { OnTowerBuilt.Invoke(tower); }

void GridController::CreateGate() {
    Cell* gateCell = GetCell(Gate());
    if (!gateCell) {
        engine::Log::Error("The board has no gate cell to put the gate on");
        return;
    }
    if (engine::GameObject* gate = EngineRef().Instantiate(_gatePrefab, &gateCell->GetGameObject()))
        gate->GetTransform().SetLocalPosition({0, 0});
}

// Rows are skipped from the bottom: 1 leaves out the gate row, and a count above Rows gives an
// empty list.
std::vector<Cell*> GridController::GetFreeCells(int ignoredLastRowsCount) const {
    std::vector<Cell*> free;
    for (int c = 0; c < _layout.Columns; ++c)
        for (int r = std::max(ignoredLastRowsCount, 0); r <= _layout.Rows; ++r)
            if (Cell* cell = GetCell(c, r); cell && !cell->Occupied()) free.push_back(cell);
    return free;
}
