#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A short label drawn through the painter, as a text widget would.
class LabelRenderer : public engine::Renderer {
public:
    explicit LabelRenderer(std::string text) : _text(std::move(text)) {}

    void Draw(engine::RenderContext& context) override {
        engine::Vector2 at = GetGameObject().GetTransform().Position();
        context.Painter.DrawText(_text, {at.x, at.y, 160, 40}, {.Size = 24});
    }
    bool IsScreenOverlay() const override { return true; }

private:
    std::string _text;
};

/// One frame of 500 sprites (in 5 sorting layers) and 100 text labels through the render system on
/// the headless screen, the same as the frame before: collected, sorted and recorded, then found
/// unchanged, so nothing is drawn.
void UnchangedFrameOf500SpritesAnd100Labels(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::RenderSystem rendering(platform.Renderer(), std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
    engine::Engine engine;
    engine.Scenes().Register("Bench", [](engine::Scene& scene) {
        scene.CreateRoot("camera").AddComponent<engine::Camera>();
        for (int i = 0; i < 500; ++i) {
            auto& object = scene.CreateRoot("sprite");
            object.GetTransform().SetPosition({-2.5f + (i % 20) * 0.25f, -4.5f + (i / 20) * 0.375f});
            auto& sprite = object.AddComponent<engine::SpriteRenderer>();
            sprite.SetSprite("ui_button_primary");
            sprite.SetSize({0.5f, 0.25f});
            sprite.SetSortingLayer(i % 5);
            sprite.SetSortingOrder(-i);
        }
        for (int i = 0; i < 100; ++i) {
            auto& label = scene.CreateRoot("label");
            label.GetTransform().SetPosition({static_cast<float>((i % 4) * 180), static_cast<float>((i / 4) * 50)});
            label.AddComponent<LabelRenderer>("Wave " + std::to_string(i));
        }
    });
    engine.Scenes().LoadScene("Bench");
    rendering.DrawFrame(engine); // uploads the sprite and the label textures once
    for (auto _ : state) rendering.DrawFrame(engine);
    state.SetItemsProcessed(state.iterations() * 600);
}

} // namespace

BENCHMARK(UnchangedFrameOf500SpritesAnd100Labels)->Unit(benchmark::kMillisecond);
