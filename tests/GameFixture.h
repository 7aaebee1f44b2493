#pragma once

#include "BuildRingButton.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "GameBoot.h"
#include "engine/TempFolder.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

/// Boots the whole game headless in a fresh data folder, with the source tree's assets, so a test
/// can step frames and read back save files, log lines and analytics.
class GameFixture : public testing::Test {
protected:
    /// Boots; call it after preparing files in Data (a second start reads what a first wrote).
    void Boot(const std::string& firstScene = {}) {
        BootGame(*engine, {Data.Path(), NIGHTGATE_SOURCE_ASSETS, true, firstScene, {}});
    }
    /// Boots straight into the Game room on a saved chapter and night, past the tutorials, and runs
    /// frames until its board stands.
    void BootOnSavedNight(int capitol, int night) {
        WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0})");
        WriteData("V1/WaveSaver.json", "{\"SavedCapitolIndex\":" + std::to_string(capitol) +
                                           ",\"SavedNightIndex\":" + std::to_string(night) + "}");
        ASSERT_EQ(BootGame(*engine, {.DataFolder = Data.Path(),
                                     .AssetsFolder = NIGHTGATE_SOURCE_ASSETS,
                                     .Headless = true,
                                     .FirstScene = {},
                                     .FirstRoom = "Game"}),
                  BootOutcome::Started);
        for (int i = 0; i < 600 && !BoardStands(); ++i) Frames(1);
        Frames(2);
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
    /// The first active object of that name in the active scene, the shown page's copy of a button.
    engine::GameObject* Named(const std::string& name) const {
        for (const auto& root : engine->Scenes().ActiveScene()->RootObjects())
            if (engine::GameObject* found = FindShown(*root, name)) return found;
        return nullptr;
    }
    /// A tap on the middle of a shown UI element, then the frames an animated button waits before its click.
    void TapOn(const std::string& name) {
        engine::GameObject* element = Named(name);
        ASSERT_NE(element, nullptr) << name;
        auto corners = element->GetComponent<engine::RectTransform>()->ScreenCorners();
        ASSERT_TRUE(corners.has_value()) << name;
        Tap(((*corners)[0] + (*corners)[2]) * 0.5f);
        Frames(45);
    }
    /// A tap on the board's cell `at`, the ring's opening, and a tap on the ring's button of
    /// `action`, offered by the cell or by the foundation on it.
    void BuyThroughRing(GridController& board, GridController::Coordinates at, const InteractableActionBase* action) {
        Tap(engine::Camera::Main(*engine)->WorldToScreenPoint(board.GetCellPosition(at)));
        Frames(20);
        Cell* cell = board.GetCell(at);
        ASSERT_NE(cell, nullptr);
        Interactable* target = cell;
        if (Foundation* foundation = cell->GetGameObject().GetComponentInChildren<Foundation>()) target = foundation;
        auto button = BuildRingButton(*engine->Scenes().ActiveScene(), *target, action);
        ASSERT_TRUE(button.has_value());
        Tap(*button);
        Frames(5);
    }
    /// The object at `path` ("Header/BuyButton") below `root`; throws naming the path when a part is missing.
    static engine::GameObject& FindPath(engine::GameObject& root, const std::string& path) {
        engine::GameObject* object = &root;
        std::size_t start = 0;
        while (object && start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            object = object->FindChild(path.substr(start, end - start));
            start = end + 1;
        }
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    /// The analytics lines written so far that contain `text`.
    int AnalyticsLinesWith(const std::string& text) const {
        std::istringstream lines(ReadData("analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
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

    /// A fresh headless application on the current engine.
    void MakeApplication() {
        auto headless = std::make_unique<engine::HeadlessPlatform>();
        platform = headless.get();
        application = std::make_unique<engine::Application>(*engine, std::move(headless),
                                                            std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
    }

private:
    static engine::GameObject* FindShown(engine::GameObject& object, const std::string& name) {
        if (!object.ActiveInHierarchy()) return nullptr;
        if (object.Name() == name) return &object;
        for (const auto& child : object.Children())
            if (engine::GameObject* found = FindShown(*child, name)) return found;
        return nullptr;
    }
    bool BoardStands() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == "Game" && scene->FindObjectOfType<GridController>();
    }
};
