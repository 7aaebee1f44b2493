#pragma once

#include "Game/Grid/GridPathSearch.h"
#include "Game/Grid/WaveData.h"

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <optional>
#include <vector>

namespace DI {
class Container;
}
class Cell;
class Enemy;
class Gate;
class GridController;

/// The spawner on one cell: keeps the enemies' shortest path to the gate (searched again on the
/// frame after any foundation is built or destroyed), answers the build test, spawns its groups
/// each time play starts from Preparing, and reports its wave cleared 0.5 s of game time after its
/// last enemy is gone while the gate still stands.
class EnemyPortal : public engine::Component {
public:
    using Groups = std::vector<WaveData::WaveGroup>;

    engine::Event<EnemyPortal&> OnEveryEnemyCleared;
    /// A new path was found, as world points.
    engine::Event<const std::vector<engine::Vector2>&> OnPathChanged;
    /// One of this portal's enemies died or reached the gate.
    engine::Event<Enemy&> OnEnemeyDied;

    /// Inject-marked.
    void Initialize(Gate& gate);
    /// Every creator calls it right after injecting the new portal.
    void InitialSetup(Cell& owner, Groups waveGroups, DI::Container& container);
    /// The groups of the coming wave.
    void SetWaves(Groups waveGroups) { _waveGroups = std::move(waveGroups); }
    /// A search is due on the next frame.
    void RecalculatePortalPath() { _canRecalculatePath = true; }
    /// Whether occupying `cell` would cut this portal off from the gate (always for its own cell).
    /// Leaves the stored path and a due search as they were.
    bool IsBlockingPath(const Cell& cell) const;
    /// Cell centres lowered by 0.25 world units.
    std::vector<engine::Vector2> ConvertPath(const GridPathSearch::Path& path) const;

    Cell* Owner() const { return _owner.Get(); }
    /// The last path found, owner cell first; none while none was found.
    const std::optional<GridPathSearch::Path>& Path() const { return _path; }
    int RemainingEnemiesToSpawn() const { return _remainingEnemiesToSpawn; }
    int EnemiesOnField() const { return static_cast<int>(_enemiesOnField.size()); }

protected:
    void OnCreate() override;
    /// Finds the board, follows the playing machine's entries into Playing from Preparing and the
    /// board's foundation builds and removals.
    void OnStart() override;
    /// The search, while one is due.
    void Update() override;

private:
    /// The board found before the first frame, or looked up now when asked earlier.
    GridController* Board() const;
    /// The board's cells as the search sees them: built and missing cells are walls.
    static GridPathSearch::Board BoardAsSeen(const GridController& board);
    engine::Routine BeginEnemySpawn();
    /// Counts the spawn down, then spawns; a spawn that fails still counts.
    void SpawnOne(const WaveData::WaveGroup& group);
    /// The new enemy on its way, or null (logged) when there is no path or no usable template.
    Enemy* SpawnEnemy(const WaveData::WaveGroup& group);
    void OnEnemyDied(Enemy& enemy);
    /// Schedules the clear report once nothing is left to spawn and nothing is alive.
    void ReportClearedWhenDone();
    void WaveCleared();

    engine::Weak<GridController> _gridController;
    engine::Weak<Cell> _owner;
    Groups _waveGroups;
    DI::Container* _container = nullptr;
    std::optional<GridPathSearch::Path> _path;
    /// What enemies are given: the latest path any search found, kept while a later one finds none.
    std::optional<GridPathSearch::Path> _lastFoundPath;
    int _remainingEnemiesToSpawn = 0;
    std::vector<engine::Weak<Enemy>> _enemiesOnField;
    engine::Weak<Gate> _gate;
    bool _canRecalculatePath = true;
};
