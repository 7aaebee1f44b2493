#pragma once

#include "GameBoot.h"
#include "engine/TempFolder.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

/// Boots the whole game headless in a fresh data folder, with the source tree's assets, so a test
/// can step frames and read back save files, log lines and analytics.
class GameFixture : public testing::Test {
protected:
    /// Boots; call it after preparing files in Data (a second start reads what a first wrote).
    void Boot(const std::string& firstScene = {}) {
        BootGame(*engine, {Data.Path(), NIGHTGATE_SOURCE_ASSETS, true, firstScene, {}});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->RunFrame();
    }
    /// A finger down at `screenPoint` (pixels), one frame, then up, and a frame for the up.
    void Tap(engine::Vector2 screenPoint) {
        platform->InjectTouch(0, engine::TouchPhase::Began, screenPoint);
        Frames(1);
        platform->InjectTouch(0, engine::TouchPhase::Ended, screenPoint);
        Frames(1);
    }
    /// Ends this run and starts a new engine over the same data folder.
    void Restart(const std::string& firstScene = {}) {
        application.reset();
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>();
        MakeApplication();
        Boot(firstScene);
    }

    GameFixture() { MakeApplication(); }
    ~GameFixture() override {
        application.reset();
        engine->Shutdown();
    }
    std::string ReadData(const std::filesystem::path& relative) const {
        std::ifstream file(Data / relative, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void WriteData(const std::filesystem::path& relative, const std::string& text) const {
        std::filesystem::create_directories((Data / relative).parent_path());
        std::ofstream(Data / relative, std::ios::binary) << text;
    }

    TempFolder Data;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Application> application;

private:
    void MakeApplication() {
        auto headless = std::make_unique<engine::HeadlessPlatform>();
        platform = headless.get();
        application = std::make_unique<engine::Application>(*engine, std::move(headless),
                                                            std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
    }
};
