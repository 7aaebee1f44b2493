#include "Framework/DI/DICore.h"
#include "Framework/DI/SceneContainer.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameState.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/DisplayDamage.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyHealthBar.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"
#include "GameBoot.h"
#include "Scenes/EnemyTemplates.h"
#include "UI/InGame/DamageUI/DamageDisplayController.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/RoutineScheduler.h"
#include "engine/storage/AssetCache.h"
#include "engine/tween/TweenScheduler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// The Game room booted headless on the first night, past the tutorials, in a throwaway data
/// folder, with its board laid out and the portals' first paths found.
class BootedMatch {
public:
    BootedMatch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nightgate-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _folder = pattern;
        std::ofstream(_folder / "prefs.json") << R"({"gameTutorial":0,"tutorial":0,"battleTutorial":0})";
        engine::Log::SetConsoleEnabled(false);
        _application =
            std::make_unique<engine::Application>(_engine, std::make_unique<engine::HeadlessPlatform>(),
                                                  std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
        // Frames simulate only; the stress frame draws by hand where it measures the drawing.
        _engine.RemoveSystem(_application->Rendering());
        _loadedAt = Clock::now();
        BootGame(_engine, {_folder, NIGHTGATE_SOURCE_ASSETS, true, {}, "Game"});
        while (!Board() && _application->RunFrame()) {}
        // The portals' first searches.
        _application->RunFrame();
        _application->RunFrame();
        _bootedAt = Clock::now();
    }
    ~BootedMatch() {
        _engine.AddSystem(_application->Rendering());
        _application.reset();
        _engine.Shutdown();
        engine::Log::SetConsoleEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    template <class T> T* Find() {
        engine::Scene* scene = _engine.Scenes().ActiveScene();
        return scene && scene->Name() == "Game" ? scene->FindObjectOfType<T>() : nullptr;
    }
    GridController* Board() { return Find<GridController>(); }
    /// One headless frame of 1/60 s with every phase but the drawing.
    void Simulate() { _application->RunFrame(); }
    void Draw() {
        _application->Rendering().DrawFrame(_engine);
        _application->Platform().Renderer().WantFrame();
    }

    engine::Engine& Engine() { return _engine; }
    Clock::time_point LoadedAt() const { return _loadedAt; }
    /// When the board was laid out and the first paths found.
    Clock::time_point BootedAt() const { return _bootedAt; }
    static InventorySystem& Wallet() { return DI::DICore::Root()->Resolve<InventorySystem>(); }

    /// Pays for `action` and performs it on `target`, as the build menu does for a bought button.
    bool Buy(const InteractableActionBase& action, Interactable& target) {
        if (Wallet().DreamDust().Value() < action.Cost) return false;
        Wallet().SpendDust(action.Cost);
        const_cast<InteractableActionBase&>(action).Activate(target);
        return true;
    }

    /// The free cells a foundation may take without cutting a portal off, nearest the gate first.
    std::vector<Cell*> BuildableCells() {
        std::vector<Cell*> cells;
        GridController* board = Board();
        auto* waves = Find<WaveController>();
        for (int row = 1; row <= board->Rows(); ++row)
            for (int column = 0; column < board->Columns(); ++column) {
                Cell* cell = board->GetCell(column, row);
                if (cell && cell->CanInteractWith() && !waves->IsBlockingPath(*cell)) cells.push_back(cell);
            }
        return cells;
    }

    /// A foundation on `cell` and the tower of `towerAction` on it, both bought. False when the
    /// wallet or the build test refuses.
    bool BuildTower(Cell& cell, const BuildTowerInteractableAction& towerAction) {
        auto* foundationAction = _engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation");
        if (!foundationAction || !cell.CanInteractWith() || Find<WaveController>()->IsBlockingPath(cell)) return false;
        if (Wallet().DreamDust().Value() < foundationAction->Cost + towerAction.Cost) return false;
        Buy(*foundationAction, cell);
        Foundation* foundation = cell.GetGameObject().GetComponentInChildren<Foundation>();
        return foundation && Buy(towerAction, *foundation);
    }

private:
    std::filesystem::path _folder;
    engine::Engine _engine;
    std::unique_ptr<engine::Application> _application;
    Clock::time_point _loadedAt;
    Clock::time_point _bootedAt;
};

const BuildTowerInteractableAction* TowerAction(engine::Engine& engine, int index) {
    static constexpr const char* Names[] = {"BuildBallista", "BuildTeddy", "BuildPlasma"};
    return engine.Assets().Get<BuildTowerInteractableAction>(Names[index % 3]);
}

/// There and back along `path`, turning three cells before the gate, many times: a walk that
/// never comes near the gate within a benchmark.
std::vector<engine::Vector2> PacingWalk(const std::vector<engine::Vector2>& path) {
    const std::vector<engine::Vector2> leg(path.begin(), path.end() - std::min<std::ptrdiff_t>(3, path.size() - 2));
    std::vector<engine::Vector2> walk;
    for (int lap = 0; lap < 200; ++lap) {
        if (lap % 2 == 0) walk.insert(walk.end(), leg.begin(), leg.end() - 1);
        else walk.insert(walk.end(), leg.rbegin(), leg.rend() - 1);
    }
    return walk;
}

/// The stress match: the largest board we ship with 30 towers of the three kinds bought on it, a
/// wave running and 100 nightmares pacing the portal's route, too tough to die, so the towers keep
/// shooting and their projectiles stay in flight.
void BuildStressMatch(BootedMatch& match, int& towers, int& enemies) {
    InventorySystem& wallet = BootedMatch::Wallet();
    wallet.GainDust(1000000);
    towers = 0;
    for (Cell* cell : match.BuildableCells()) {
        if (towers == 30) break;
        if (match.BuildTower(*cell, *TowerAction(match.Engine(), towers))) ++towers;
        match.Simulate(); // the portals search again before the next build test
    }
    auto* playing = match.Find<PlayingStateMachine>();
    auto* waves = match.Find<WaveController>();
    for (const auto& portal : waves->Portals())
        if (portal) portal->SetWaves({}); // only the fixture's nightmares walk
    playing->TryAct(PlayingAction::Playing);

    EnemyPortal* portal = waves->Portals().front().Get();
    DI::Container& container = *match.Find<DI::SceneContainer>()->GetContainer();
    const std::vector<engine::Vector2> walk = PacingWalk(portal->ConvertPath(*portal->Path()));
    enemies = 0;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = match.Engine().Instantiate(i % 2 ? RunnerTemplatePath : WalkerTemplatePath,
                                                                portal->GetGameObject().Parent());
        DI::VantorInjectUtils::InjectRoot(container, *object);
        auto* enemy = object->GetComponent<Enemy>();
        enemy->SetStats({EnemyType::Ground, 1e12f, 0.5f + 0.01f * static_cast<float>(i), 0, 0});
        // Spread along the route, so every tower has something in range.
        enemy->Setup(std::vector<engine::Vector2>(walk.begin() + i % 12, walk.end()));
        ++enemies;
    }
    // Into the steady state: the cooldowns have come round and projectiles are in the air.
    for (int i = 0; i < 180; ++i) match.Simulate();
}

/// One frame of a stress match. The reported time is the simulation: every frame phase but the
/// drawing (goal: at most 0.5 ms); "draw_ms" beside it is the drawing of that same frame into the
/// software frame. Every enemy carries its health bar and shows its hits as damage numbers
/// ("health_bars", "damage_displays"); "numbers" is how many numbers the pool made, "hits" the hits
/// a frame; "routines" and "tweens" are those running at the end.
void MatchFrameOnAStressBoard(benchmark::State& state) {
    BootedMatch match;
    int towers = 0;
    int enemies = 0;
    BuildStressMatch(match, towers, enemies);
    if (match.Find<PlayingStateMachine>()->CurrentState() != PlayingState::Playing) {
        state.SkipWithError("the stress match is not running a wave");
        return;
    }
    std::int64_t shots = 0;
    for (auto* attacker : match.Engine().Scenes().ActiveScene()->FindObjectsOfType<BaseEnemyAttackBehaviour>())
        attacker->OnAttack.Subscribe(*attacker, [&shots](const std::vector<Enemy*>&) { ++shots; });
    std::int64_t hits = 0;
    for (auto* enemy : match.Engine().Scenes().ActiveScene()->FindObjectsOfType<Enemy>())
        enemy->OnDamageTaken.Subscribe(*enemy, [&hits](float) { ++hits; });
    double drawSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        match.Simulate();
        const auto simulated = Clock::now();
        match.Draw();
        drawSeconds += std::chrono::duration<double>(Clock::now() - simulated).count();
        state.SetIterationTime(std::chrono::duration<double>(simulated - start).count());
    }
    state.counters["routines"] = static_cast<double>(match.Engine().Routines().Count());
    state.counters["tweens"] = match.Engine().Tweens().ActiveCount();
    state.counters["draw_ms"] = benchmark::Counter(drawSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["towers"] = towers;
    state.counters["enemies"] = enemies;
    state.counters["walking"] =
        static_cast<double>(match.Engine().Scenes().ActiveScene()->FindObjectsOfType<Enemy>().size());
    state.counters["shots"] = benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
    engine::Scene& scene = *match.Engine().Scenes().ActiveScene();
    state.counters["health_bars"] = static_cast<double>(scene.FindObjectsOfType<EnemyHealthBar>().size());
    state.counters["damage_displays"] = static_cast<double>(scene.FindObjectsOfType<DisplayDamage>().size());
    if (auto* numbers = match.Find<UI::DamageDisplayController>())
        state.counters["numbers"] = numbers->SpawnedCount(UI::GraphicType::DAMAGE_DEFAULT);
}

/// The scripted player's build between waves: the first cell nearest the gate that takes a
/// ballista, bought as a player buys it. False when the dust or the board allows none.
bool BuildOneBallista(BootedMatch& match) {
    for (Cell* cell : match.BuildableCells())
        if (match.BuildTower(*cell, *TowerAction(match.Engine(), 0))) return true;
    return false;
}

/// The first night played by a scripted player, from the room's load to its end, with no drawing:
/// while preparing it buys a ballista a frame for as long as its dust pays for one, then starts the
/// wave on the playing machine. "game_per_wall" is game-clock seconds per wall-clock second (goal:
/// at least 500); "won" says whether the script won the night.
void FirstNightPlayedHeadless(benchmark::State& state) {
    for (auto _ : state) {
        BootedMatch match;
        auto* game = match.Find<GameStateMachine>();
        auto* playing = match.Find<PlayingStateMachine>();
        int built = 0;
        // A night still running after an hour of game time is a broken script, not a result.
        constexpr int FrameLimit = 60 * 60 * 60;
        for (int frame = 0; game->CurrentState() == GameState::Playing && frame < FrameLimit; ++frame) {
            if (playing->CurrentState() == PlayingState::Preparing) {
                // One build a frame, so the portals search again before the next build test.
                if (BuildOneBallista(match)) ++built;
                else playing->TryAct(PlayingAction::Playing);
            }
            match.Simulate();
        }
        const double wall = std::chrono::duration<double>(Clock::now() - match.LoadedAt()).count();
        // The engine's game clock starts at 0 with the run, which loads the room first.
        const double gameSeconds = match.Engine().GetTime().TimeSinceStart;
        state.SetIterationTime(wall);
        state.counters["game_s"] = gameSeconds;
        state.counters["load_ms"] =
            std::chrono::duration<double, std::milli>(match.BootedAt() - match.LoadedAt()).count();
        state.counters["game_per_wall"] = gameSeconds / wall;
        state.counters["won"] = game->CurrentState() == GameState::EndedInWin ? 1 : 0;
        state.counters["towers"] = built;
    }
}

} // namespace

BENCHMARK(MatchFrameOnAStressBoard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstNightPlayedHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
