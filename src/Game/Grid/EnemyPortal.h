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
    void OnStart() override;
    void Update() override;

private:
    GridPathSearch::Board BoardAsSeen() const;
    engine::Routine BeginEnemySpawn();
    void SpawnEnemy(const WaveData::WaveGroup& group);
    void OnEnemyDied(Enemy& enemy);
    void WaveCleared();

    engine::Weak<GridController> _gridController;
    engine::Weak<Cell> _owner;
    Groups _waveGroups;
    DI::Container* _container = nullptr;
    std::optional<GridPathSearch::Path> _path;
    int _remainingEnemiesToSpawn = 0;
    std::vector<engine::Weak<Enemy>> _enemiesOnField;
    engine::Weak<Gate> _gate;
    bool _canRecalculatePath = true;
};
