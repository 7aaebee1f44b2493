#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <utility>
#include <vector>

namespace DI {
class Container;
}
namespace engine {
class Camera;
class RectTransform;
class SpriteRenderer;
} // namespace engine

struct GridSettings;
class BaseTower;
class Cell;
class Foundation;
class GameStateMachine;
class Interactable;
class InventorySystem;
class PlayingStateMachine;

/// The board of a match: fits the camera to the rug, builds the cells (the playing rows plus one
/// gate cell under the bottom row's centre), keeps the registry of placed interactables and
/// refunds what is removed. Everything placed on the board is a descendant of its object.
///
/// Coordinates are (column, row), row 0 the gate row. Cell centres in the parent's space are
/// ((c + 0.5) x size - columns x size / 2, (r + 0.5) x size), so the columns are centred on the
/// parent's x and row 0 starts at the parent's y.
class GridController : public engine::Component {
public:
    using Coordinates = std::pair<int, int>;

    /// Board-size scene data, read from an asset by the scene builder.
    struct Layout {
        float CellSize = 1;
        int Columns = 4;
        int Rows = 2;
        /// Screen pixels added to both lines of the camera fit.
        float YOffset = 0;
    };

    /// A tutorial's simulated tap; the build menu opens on it whatever the interaction mode.
    engine::Event<Interactable&> OnSimulateInteractableClicked;
    /// Raised at the start of every interactable's tap handling; nothing listens.
    engine::Event<> OnBeforeInteractableClicked;
    /// Raised once, when every cell exists; the set-up actions run inside it.
    engine::Event<> OnGridPopulated;
    /// The registry's size after every change; nothing listens.
    engine::Event<int> OnRegisteredInteractablesCountChanged;
    engine::Event<Foundation&> OnFoundationBuilt;
    engine::Event<Foundation&> OnFoundationDestroyed;
    engine::Event<BaseTower&> OnTowerBuilt;

    /// Inject-marked.
    void Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                    DI::Container& container, InventorySystem& inventorySystem);

    /// Scene data.
    void SetLayout(const Layout& layout) { _layout = layout; }
    /// The same from the board-size asset.
    void SetLayout(const GridSettings& settings);
    void SetCamera(engine::Camera* camera);
    /// The template instantiated once per cell.
    void SetCellPrefab(std::string templatePath) { _cellPrefab = std::move(templatePath); }
    void SetGatePrefab(std::string templatePath) { _gatePrefab = std::move(templatePath); }
    /// The top interface bar the board stays below.
    void SetTopUI(engine::RectTransform* topUI);
    /// The backdrop the camera is fitted to; its position is the board's bottom line.
    void SetRug(engine::SpriteRenderer* rug);

    /// (columns / 2, 0).
    Coordinates Gate() const { return {_layout.Columns / 2, 0}; }
    int Columns() const { return _layout.Columns; }
    int Rows() const { return _layout.Rows; }
    float CellSize() const { return _layout.CellSize; }
    /// The cell at (column, row), or null: outside the board, an empty slot of row 0, or a cell
    /// already destroyed.
    Cell* GetCell(int x, int y) const;
    Cell* GetCell(Coordinates cell) const { return GetCell(cell.first, cell.second); }
    /// The cell's centre in world space.
    engine::Vector2 GetCellPosition(Coordinates cell) const;
    /// World box around the cell centres and the world origin: (min, max).
    std::pair<engine::Vector2, engine::Vector2> GridBounds() const { return {_boundsMin, _boundsMax}; }
    PlayingStateMachine* GetPlayingStateMachine() const { return _playingStateMachine.Get(); }
    GameStateMachine* GetGameStateMachine() const { return _gameStateMachine.Get(); }
    DI::Container* GetContainer() const { return _container; }

    /// Injects the interactable with its descendants, then appends it to the registry.
    void RegisterInteractable(Interactable& interactable);
    /// Removes its first occurrence.
    void UnRegisterInteractable(Interactable& interactable);
    int RegisteredInteractableCount() const;
    /// Raises OnFoundationDestroyed, then refunds the foundation's Worth.
    void FoundationDestroyed(Foundation& foundation);
    /// Refunds the tower's Worth.
    void TowerDestroyed(BaseTower& tower);
    void SimulateInteractableClicked(Interactable& interactable);
    void BeforeInteractableClicked();
    void FoundationBuilt(Foundation& foundation);
    void TowerBuilt(BaseTower& tower);
    /// Instantiates the gate template under the gate cell; nothing in the game calls it.
    void CreateGate();
    /// The free cells, column by column from column 0, each column from row `ignoredLastRowsCount` up
    /// to the top row; nothing in the game calls it.
    std::vector<Cell*> GetFreeCells(int ignoredLastRowsCount) const;

protected:
    /// The fit, the population, then OnGridPopulated.
    void OnStart() override;

private:
    void FitCamera();
    void PopulateGrid();

    Layout _layout;
    engine::Weak<engine::Camera> _camera;
    engine::Weak<engine::RectTransform> _topUI;
    engine::Weak<engine::SpriteRenderer> _rug;
    std::string _cellPrefab;
    std::string _gatePrefab;
    /// [column * (rows + 1) + row]; empty slots of row 0 hold nothing.
    std::vector<engine::Weak<Cell>> _cells;
    std::vector<engine::Weak<Interactable>> _registeredInteractables;
    engine::Vector2 _boundsMin{};
    engine::Vector2 _boundsMax{};
    engine::Weak<GameStateMachine> _gameStateMachine;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    DI::Container* _container = nullptr;
    InventorySystem* _inventorySystem = nullptr;
};
