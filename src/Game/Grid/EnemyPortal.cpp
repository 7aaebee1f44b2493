/*
 * Runs one portal's wave from path search to clear report. Foundation events only set a flag, and
 * Update does the search, so several changes in one frame cost one search. Entering Playing from
 * Preparing starts a coroutine that spawns enemies on the last path found. Two counters, enemies
 * still to spawn and enemies on the field, decide when the wave is over; a failed spawn and a
 * death both lead to that check. InitialSetup and Initialize supply the owner cell, container and
 * gate that these steps rely on.
 */
#include "Game/Grid/EnemyPortal.h"

#include "Framework/DI/VantorInjectUtils.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/PlayingStateMachine.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenScheduler.h"

namespace {

constexpr const char* WaveClearedMethod = "WaveCleared";
constexpr double WaveClearedDelay = 0.5;
/// Enemies walk a little below the cell centres, so they seem to stand on the cells.
constexpr engine::Vector2 PathOffset{0, -0.25f};
constexpr double SpawnTweenSeconds = 0.5;
constexpr engine::Vector2 SpawnStartScale{0.1f, 0.1f};
constexpr float SpawnStartRotation = 90;

} // namespace

void EnemyPortal::Initialize(Gate& gate) { _gate = gate.GetWeakAs<Gate>(); }

void EnemyPortal::InitialSetup(Cell& owner, Groups waveGroups, DI::Container& container) {
    _owner = owner.GetWeakAs<Cell>();
    _waveGroups = std::move(waveGroups);
    // Kept as a plain pointer and used at each spawn, so the container must outlive the portal's
    // spawning.
    _container = &container;
}

void EnemyPortal::OnCreate() {
    RegisterMethod(WaveClearedMethod, [this] { WaveCleared(); });
}

GridController* EnemyPortal::Board() const {
    // IsBlockingPath and ConvertPath can be called before OnStart has stored the board, hence the
    // lookup as a fallback.
    if (GridController* board = _gridController.Get()) return board;
    return GetGameObject().GetComponentInParent<GridController>();
}

void EnemyPortal::OnStart() {
    GridController* board = GetGameObject().GetComponentInParent<GridController>();
    if (!board) {
        engine::Log::ErrorF("Portal '{}' stands on no board; it cannot search a path or spawn", GetGameObject().Name());
        return;
    }
    _gridController = board->GetWeakAs<GridController>();
    if (PlayingStateMachine* playing = board->GetPlayingStateMachine()) {
        using Enter = PlayingStateMachine::StateEnter;
        // The From test matters: coming back to Playing from another state must not start a second
        // run beside the first.
        playing->StateEnterObs()
            .Where(
                [](const Enter& e) { return e.To() == PlayingState::Playing && e.From() == PlayingState::Preparing; })
            .Subscribe(*this, [this](const Enter&) { StartRoutine(BeginEnemySpawn()); });
    } else {
        engine::Log::ErrorF("Portal '{}' found no playing machine on its board; it will never spawn",
                            GetGameObject().Name());
    }
    board->OnFoundationBuilt.Subscribe(*this, [this](Foundation&) { RecalculatePortalPath(); });
    board->OnFoundationDestroyed.Subscribe(*this, [this](Foundation&) { RecalculatePortalPath(); });
}

void EnemyPortal::Update() {
    if (!_canRecalculatePath) return;
    GridController* board = _gridController.Get();
    Cell* owner = _owner.Get();
    if (!board || !owner) return;
    // The result is stored even when empty, so Path() reports none while the portal is cut off.
    // _lastFoundPath changes only on success, which lets spawning go on along the older route.
    _path = GridPathSearch::FindPath(BoardAsSeen(*board), {owner->X(), owner->Y()}, board->Gate());
    // With no way out the search is tried again every frame until a build or a removal opens one.
    if (!_path) return;
    _lastFoundPath = _path;
    _canRecalculatePath = false;
    // Converting builds a new vector of points, so it is skipped when nobody listens.
    if (OnPathChanged.Count() > 0) OnPathChanged.Invoke(ConvertPath(*_path));
}

GridPathSearch::Board EnemyPortal::BoardAsSeen(const GridController& board) {
    GridPathSearch::Board seen(board.Columns(), board.Rows());
    for (int column = 0; column < board.Columns(); ++column)
        for (int row = 0; row <= board.Rows(); ++row) {
            // The row loop runs one past Rows(), and this test decides which of those positions
            // the search board really holds.
            if (!seen.Contains({column, row})) continue;
            // A cell that is gone can no more be walked than a built one.
            const Cell* cell = board.GetCell(column, row);
            if (!cell || cell->Occupied()) seen.SetOccupied({column, row}, true);
        }
    return seen;
}

bool EnemyPortal::IsBlockingPath(const Cell& cell) const {
    const Cell* owner = _owner.Get();
    if (&cell == owner) return true;
    GridController* board = Board();
    if (!board || !owner) {
        // Without its board the portal cannot tell; refusing the build keeps it from being cut off.
        engine::Log::ErrorF("Portal '{}' cannot test a build without its board and cell", GetGameObject().Name());
        return true;
    }
    // The test works on a fresh snapshot of the board, so trying out a build touches neither the
    // real cells nor the stored path.
    GridPathSearch::Board seen = BoardAsSeen(*board);
    return GridPathSearch::IsBlockingPath(seen, {owner->X(), owner->Y()}, {cell.X(), cell.Y()}, board->Gate());
}

std::vector<engine::Vector2> EnemyPortal::ConvertPath(const GridPathSearch::Path& path) const {
    std::vector<engine::Vector2> points;
    GridController* board = Board();
    if (!board) return points;
    points.reserve(path.size());
    // A cell centred at (2, 3) gives the point (2, 2.75). Without a board the list comes back
    // empty.
    for (const auto& cell : path) points.push_back(board->GetCellPosition(cell) + PathOffset);
    return points;
}

engine::Routine EnemyPortal::BeginEnemySpawn() {
    // The groups of this run, as they were when play started.
    const Groups groups = _waveGroups;
    _remainingEnemiesToSpawn = 0;
    // The total over all groups is set before the first wait, so killing the whole first group
    // early does not look like the end of the wave.
    for (const auto& group : groups) _remainingEnemiesToSpawn += group.EnemyCount;
    for (const auto& group : groups) {
        co_await engine::Wait::Seconds(group.DelayBeforeGroup);
        for (int i = 0; i < group.EnemyCount; ++i) {
            // The first enemy of a group waits only for the group's own delay. With 2 s before the
            // group, 0.5 s between enemies and a count of 3, they spawn at 2, 2.5 and 3 s, and the
            // next group's delay starts counting from 3 s.
            if (i > 0) co_await engine::Wait::Seconds(group.DelayBetweenEnemies);
            SpawnOne(group);
        }
    }
}

void EnemyPortal::SpawnOne(const WaveData::WaveGroup& group) {
    // Counted down before the attempt, so that when the last spawn fails ReportClearedWhenDone
    // already sees zero left.
    --_remainingEnemiesToSpawn;
    Enemy* enemy = SpawnEnemy(group);
    if (!enemy) {
        // The spawn still counts, so the wave can end without it.
        ReportClearedWhenDone();
        return;
    }
    _enemiesOnField.push_back(enemy->GetWeakAs<Enemy>());
    enemy->OnDied.Add<&EnemyPortal::OnEnemyDied>(*this);
}

Enemy* EnemyPortal::SpawnEnemy(const WaveData::WaveGroup& group) {
    if (!_lastFoundPath) {
        engine::Log::ErrorF("Portal '{}' has never found a path to the gate; its '{}' is not spawned",
                            GetGameObject().Name(), group.Prefab);
        return nullptr;
    }
    engine::Engine& engine = EngineRef();
    engine::GameObject* spawned = engine.Instantiate(group.Prefab, GetGameObject().Parent());
    if (!spawned) return nullptr;
    Enemy* enemy = spawned->GetComponent<Enemy>();
    if (!enemy) {
        engine::Log::ErrorF("Portal '{}': the template '{}' has no Enemy; nothing is spawned", GetGameObject().Name(),
                            group.Prefab);
        engine.Destroy(*spawned);
        return nullptr;
    }
    engine.Tweens().Scale(*spawned, {1, 1}, SpawnTweenSeconds).From(SpawnStartScale);
    engine.Tweens().LocalRotate(*spawned, 0, SpawnTweenSeconds).From(SpawnStartRotation);
    // Injection comes before Setup, so the enemy has its injected services when its walk is
    // prepared.
    if (_container) DI::VantorInjectUtils::InjectRoot(*_container, *spawned);
    else engine::Log::ErrorF("Portal '{}' has no container to inject its enemies with", GetGameObject().Name());
    // Enemies already walking keep the path they were given here; later searches change only new ones.
    enemy->Setup(ConvertPath(*_lastFoundPath));
    return enemy;
}

void EnemyPortal::OnEnemyDied(Enemy& enemy) {
    // Listeners are told before the enemy is taken off the list, so EnemiesOnField() still
    // includes it during this event.
    OnEnemeyDied.Invoke(enemy);
    std::erase_if(_enemiesOnField, [&enemy](const engine::Weak<Enemy>& e) { return e.GetUnchecked() == &enemy; });
    ReportClearedWhenDone();
}

void EnemyPortal::ReportClearedWhenDone() {
    // An empty field alone is not enough: if the first of three enemies dies before the second
    // appears, nothing is alive but two are still to come.
    if (_enemiesOnField.empty() && _remainingEnemiesToSpawn <= 0) Invoke(WaveClearedMethod, WaveClearedDelay);
}

void EnemyPortal::WaveCleared() {
    const Gate* gate = _gate.Get();
    if (!gate) {
        engine::Log::ErrorF("Portal '{}' has no gate; its wave cannot be reported cleared", GetGameObject().Name());
        return;
    }
    // Health is read after the delay, not at the last death, because the last enemy may have died
    // by hitting the gate and brought it down.
    if (gate->Health().Value() > 0) OnEveryEnemyCleared.Invoke(*this);
}
