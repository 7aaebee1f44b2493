#include "Game/GameLayers.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "RegisterGame.h"
#include "Scenes/EnemyTemplates.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Columns = 7;
constexpr int Rows = 10;

/// Up and down every column of the board's upper rows, lap after lap: long enough that no enemy
/// reaches its end however long the benchmark runs, and never down to the gate.
std::vector<engine::Vector2> LongWalk() {
    std::vector<engine::Vector2> points;
    for (int lap = 0; lap < 40; ++lap)
        for (int column = 0; column < Columns; ++column) {
            const float x = column + 0.5f - Columns / 2.0f;
            const bool up = (lap * Columns + column) % 2 == 0;
            points.push_back({x, up ? 2.25f : Rows + 0.25f});
            points.push_back({x, up ? Rows + 0.25f : 2.25f});
        }
    return points;
}

/// One physics step of the Game board with 100 walking enemies of the game's walker template and the
/// gate's trigger box: their PhysicsUpdate, the collider moves and the trigger comparison, in a frame
/// that also plays their walks.
void PhysicsStepWithAHundredWalkersAndTheGateTrigger(benchmark::State& state) {
    engine::Engine engine;
    engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
    RegisterGame(engine);
    engine.Scenes().Register("Bench", [](engine::Scene& scene) {
        scene.CreateRoot("board");
        auto& gate = scene.CreateRoot("gate");
        gate.SetLayer(GameLayers::Gate);
        gate.AddComponent<Gate>();
        gate.GetTransform().SetPosition({0, 0.5f});
        auto& trigger = gate.AddComponent<engine::BoxCollider>();
        trigger.SetTrigger(true);
    });
    engine::Scene* scene = engine.Scenes().LoadScene("Bench");
    engine::GameObject& board = *scene->RootObjects()[0];
    InventorySystem inventory;
    engine::GameObject wavesObject("waves");
    auto& waves = wavesObject.AddComponent<WaveController>();
    const std::vector<engine::Vector2> walk = LongWalk();
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = engine.Instantiate(WalkerTemplatePath, &board);
        auto* enemy = object->GetComponent<Enemy>();
        enemy->Initializer(inventory, waves);
        // Each starts further along the same walk, so they spread over the board.
        std::vector<engine::Vector2> path(walk.begin() + (i % static_cast<int>(walk.size() / 2)), walk.end());
        enemy->Setup(path);
    }
    engine.Frame(0.02);                      // starts everything
    for (auto _ : state) engine.Frame(0.02); // one step a frame
    state.counters["steps"] = static_cast<double>(engine.PhysicsStepCount());
    state.counters["walking"] = static_cast<double>(board.GetComponentsInChildren<Enemy>().size());
}

} // namespace

BENCHMARK(PhysicsStepWithAHundredWalkersAndTheGateTrigger)->Unit(benchmark::kMicrosecond);
