/*
 * Times one engine frame over a scene of 10,000 root objects whose component does a single
 * addition, so the figure mainly shows the engine's own cost per object.
 */
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
public:
    float Angle = 0;

protected:
    void Update() override { Angle += static_cast<float>(GetTime().DeltaTime); }
};

/// One engine frame over 10,000 objects that each have a component with an Update.
void EngineFrameOverTenThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene& scene) {
        for (int i = 0; i < 10000; ++i) scene.CreateRoot("spinner").AddComponent<Spinner>();
    });
    engine.Scenes().LoadScene("Bench");
    engine.Frame(1.0 / 60); // starts everything
    for (auto _ : state) engine.Frame(1.0 / 60);
    // Items are frames times objects, so the reported rate reads as objects updated per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}

} // namespace

BENCHMARK(EngineFrameOverTenThousandObjects)->Unit(benchmark::kMicrosecond);
