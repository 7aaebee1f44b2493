#include "GameBoot.h"
#include "Scenes/MainMenuScene.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

/// The whole game booted headless into the main menu in a throwaway data folder, settled for two
/// seconds of frames so its opening animations are over.
class BootedMenu {
public:
    BootedMenu() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nightgate-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _folder = pattern;
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        _application = std::make_unique<engine::Application>(
            _engine, std::move(platform), std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
        BootGame(_engine, {_folder, NIGHTGATE_SOURCE_ASSETS, true, MainMenuSceneName});
        for (int i = 0; i < 120; ++i) _application->RunFrame();
    }
    ~BootedMenu() {
        _application.reset();
        _engine.Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    engine::Application& Application() { return *_application; }
    /// The first text of the menu's canvas.
    engine::Text& AnyText() {
        for (auto& root : _engine.Scenes().Scenes().back()->RootObjects())
            if (auto* text = root->GetComponentInChildren<engine::Text>()) return *text;
        std::abort();
    }
    engine::Engine& Engine() { return _engine; }

private:
    std::filesystem::path _folder;
    engine::Engine _engine;
    std::unique_ptr<engine::Application> _application;
};

/// The main menu's whole frame drawn into the software frame, as when something on it changed: a
/// text's colour flips every frame, so each frame differs from the last and is drawn when looked at.
void MainMenuFrameDrawn(benchmark::State& state) {
    BootedMenu menu;
    engine::RenderSystem& rendering = menu.Application().Rendering();
    engine::Renderer2D& painter = menu.Application().Platform().Renderer();
    engine::Text& text = menu.AnyText();
    const engine::Color colours[] = {text.GetColor(), text.GetColor().WithAlpha(0.5f)};
    std::uint64_t drawnBefore = painter.DrawnFrames();
    int flip = 0;
    for (auto _ : state) {
        text.SetColor(colours[flip ^= 1]);
        rendering.DrawFrame(menu.Engine());
        painter.WantFrame();
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(painter.DrawnFrames() - drawnBefore),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(MainMenuFrameDrawn)->Unit(benchmark::kMillisecond);

/// One whole frame of the main menu standing still: input, updates, drawing and presenting.
void IdleMainMenuFrame(benchmark::State& state) {
    BootedMenu menu;
    engine::Renderer2D& painter = menu.Application().Platform().Renderer();
    std::uint64_t drawnBefore = painter.DrawnFrames();
    for (auto _ : state) {
        menu.Application().RunFrame();
        painter.WantFrame(); // as a window would, to show it
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(painter.DrawnFrames() - drawnBefore),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(IdleMainMenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace
