#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// Walks up and down a column of the board, the way an enemy walks its path.
class Walker : public engine::Component {
public:
    float Phase = 0;

protected:
    void PhysicsUpdate() override {
        Phase += static_cast<float>(GetTime().DeltaTime);
        auto& transform = GetGameObject().GetTransform();
        transform.SetPosition({transform.Position().x, 5 + 5 * std::sin(Phase)});
    }
};

/// One physics step of a board with 100 walking circle colliders and one trigger box at the gate:
/// their PhysicsUpdate, the collider moves and the trigger comparison.
void PhysicsStepWithAHundredWalkersAndTheGateTrigger(benchmark::State& state) {
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene& scene) {
        for (int i = 0; i < 100; ++i) {
            auto& enemy = scene.CreateRoot("enemy");
            enemy.GetTransform().SetPosition({static_cast<float>(i % 7), static_cast<float>(i % 10)});
            enemy.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
            enemy.AddComponent<Walker>().Phase = static_cast<float>(i);
        }
        auto& gate = scene.CreateRoot("gate");
        gate.GetTransform().SetPosition({3, 0});
        auto& trigger = gate.AddComponent<engine::BoxCollider>();
        trigger.SetSize({7, 1});
        trigger.SetTrigger(true);
    });
    engine.Scenes().LoadScene("Bench");
    engine.Frame(0.02);                      // starts everything
    for (auto _ : state) engine.Frame(0.02); // one step a frame
    state.counters["steps"] = static_cast<double>(engine.PhysicsStepCount());
}

} // namespace

BENCHMARK(PhysicsStepWithAHundredWalkersAndTheGateTrigger)->Unit(benchmark::kMicrosecond);
