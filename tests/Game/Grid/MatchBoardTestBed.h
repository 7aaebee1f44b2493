#pragma once

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/Type.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InteractableActionBase.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/OrderedGridSetup.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "Game/WaveSaver.h"
#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace matchtest {

/// A board object that is neither cell nor foundation: what a tower template gives until towers exist.
class StandInTower : public Interactable {
public:
    bool CanInteractWith() override { return true; }
};

/// Notes the kind and cell of every object it is activated on.
class RecordingAction : public InteractableActionBase {
public:
    void Activate(Interactable& target) override {
        auto* foundation = dynamic_cast<Foundation*>(&target);
        Cell* cell = foundation ? foundation->Owner() : nullptr;
        Targets.push_back(foundation && cell
                              ? "foundation at " + std::to_string(cell->X()) + "," + std::to_string(cell->Y())
                              : "something else");
    }
    bool IsLocked() const override { return false; }
    std::vector<std::string> Targets;
};

/// One wave: its rewards and, per portal entry, the enemy counts of its groups.
struct WaveSpec {
    std::vector<std::vector<int>> PortalGroups{{1}};
    int Dust = 500;
    int Essence = 100;
};

/// One finish report of a wave controller.
struct Finish {
    bool Win;
    int Wave;
    int Chapter;
    int Night;
    bool operator==(const Finish&) const = default;
};

/// An engine with the game registered, level assets of the test's own, and a match scene: the two
/// machines and the interaction manager on one object, and a 3x4 board carrying a wave controller
/// (or a variant) and the ordered set-up, injected from one container as a match scene is.
class MatchBoardTestBed : public testing::Test {
public:
    static constexpr int Columns = 3;
    static constexpr int Rows = 4;

    MatchBoardTestBed() {
        engine::Log::SetConsoleEnabled(false);
        foundationAction.SetFoundationPrefab("Test/Foundation");
        engine.Assets().SetRoot(assetFolder.Path());
        RegisterGame(engine);
        DI::VantorInjectUtils::Scan();
        engine.Templates().Register("Test/Cell", [](engine::GameObject& root) { root.AddComponent<Cell>(); });
        engine.Templates().Register("Test/Portal", [](engine::GameObject& root) { root.AddComponent<EnemyPortal>(); });
        engine.Templates().Register("Test/Foundation",
                                    [](engine::GameObject& root) { root.AddComponent<Foundation>(); });
        engine.Templates().Register("Test/Tower", [](engine::GameObject& root) { root.AddComponent<StandInTower>(); });
        engine.Templates().Register("Test/Nothing", [](engine::GameObject&) {});
    }
    ~MatchBoardTestBed() override {
        engine.Shutdown();
        engine::Log::SetConsoleEnabled(true);
    }

    /// Writes a wave asset named `name`.
    void WriteWave(const std::string& name, const WaveSpec& spec) {
        nlohmann::json portals = nlohmann::json::array();
        for (const auto& counts : spec.PortalGroups) {
            nlohmann::json groups = nlohmann::json::array();
            for (int count : counts) groups.push_back({{"Prefab", "Test/Nothing"}, {"EnemyCount", count}});
            portals.push_back({{"EnemyGroups", groups}});
        }
        WriteAsset("WaveData", name,
                   {{"Portals", portals}, {"DustReward", spec.Dust}, {"EssenceReward", spec.Essence}});
    }
    /// Writes a night asset whose waves are named `name`-w0, -w1...
    void WriteNight(const std::string& name, const std::vector<WaveSpec>& waves, const nlohmann::json& cellInfos,
                    int reward = 0, float multiplier = 0) {
        std::vector<std::string> waveNames;
        for (std::size_t i = 0; i < waves.size(); ++i) {
            waveNames.push_back(name + "-w" + std::to_string(i));
            WriteWave(waveNames.back(), waves[i]);
        }
        WriteAsset("NightData", name,
                   {{"Waves", waveNames},
                    {"NightReward", reward},
                    {"ProgressionMultiplier", multiplier},
                    {"CellInfos", cellInfos}});
    }
    /// Writes the collection the next match reads (`collectionName`) with chapters of the named nights.
    void WriteCollection(const std::vector<std::vector<std::string>>& chapters) {
        nlohmann::json capitols = nlohmann::json::array();
        for (std::size_t i = 0; i < chapters.size(); ++i)
            capitols.push_back({{"Name", "Chapter " + std::to_string(i)}, {"Nights", chapters[i]}});
        WriteAsset("NightCollection", collectionName, {{"Capitols", capitols}});
    }
    /// Portal records at the given cells, in order.
    static nlohmann::json Portals(const std::vector<std::pair<int, int>>& cells) {
        nlohmann::json records = nlohmann::json::array();
        for (auto [x, y] : cells) records.push_back({{"Type", 2}, {"Coordinates", {x, y}}});
        return records;
    }

    /// Loads the match scene with a controller of type T and injects it; the first frame has not run.
    template <class T = WaveController> T& LoadMatch(std::function<void(engine::GameObject& board)> extra = {}) {
        engine.Scenes().Register("Match", [this, extra](engine::Scene& scene) {
            auto& machines = scene.CreateRoot("machines");
            machines.AddComponent<GameStateMachine>();
            machines.AddComponent<PlayingStateMachine>();
            machines.AddComponent<MainGameInteractionManager>();
            auto& board = scene.CreateRoot("board");
            auto& grid = board.AddComponent<GridController>();
            GridController::Layout layout;
            layout.Columns = Columns;
            layout.Rows = Rows;
            grid.SetLayout(layout);
            grid.SetCellPrefab("Test/Cell");
            auto& controller = board.AddComponent<T>();
            controller.SetNightCollection(Levels());
            controller.SetPortalPrefab("Test/Portal");
            controller.SetBuildFoundationAction(&foundationAction);
            board.AddComponent<OrderedGridSetup>().SetActions({&controller});
            if (extra) extra(board);
        });
        // Each match gets a container of its own: a table may load several matches side by side.
        container = std::make_unique<DI::Container>("Match");
        scene = engine.Scenes().LoadScene("Match");
        game = scene->FindObjectOfType<GameStateMachine>();
        playing = scene->FindObjectOfType<PlayingStateMachine>();
        grid = scene->FindObjectOfType<GridController>();
        T* controller = scene->FindObjectOfType<T>();
        Provide(waveSaver);
        Provide(inventory);
        Provide(*game);
        Provide(*playing);
        Provide(*grid);
        Provide(*scene->FindObjectOfType<MainGameInteractionManager>());
        Provide(static_cast<WaveController&>(*controller));
        DI::VantorInjectUtils::InjectScene(*container, *scene);
        _finishes = controller->OnGameFinished.Subscribe([this](bool win, int wave, int chapter, int night) {
            finishes.push_back({win, wave, chapter, night});
        });
        return *controller;
    }

    void Frame() { engine.Frame(1.0 / 60); }
    const NightCollection* Levels() { return engine.Assets().Get<NightCollection>(collectionName); }
    /// The portals the controller placed, in order.
    std::vector<EnemyPortal*> PlacedPortals(const WaveController& controller) const {
        std::vector<EnemyPortal*> portals;
        for (const auto& portal : controller.Portals()) portals.push_back(portal.Get());
        return portals;
    }
    /// The cells that carry a foundation, column by column.
    std::vector<std::pair<int, int>> FoundationCells() const {
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < Columns; ++x)
            for (int y = 0; y <= Rows; ++y)
                if (Cell* cell = grid->GetCell(x, y);
                    cell && cell->GetGameObject().GetComponentInChildren<Foundation>())
                    cells.emplace_back(x, y);
        return cells;
    }
    /// Starts the wave, as the play button does.
    void StartWave() { playing->TryAct(PlayingAction::Playing); }
    void ReportCleared(EnemyPortal& portal) { portal.OnEveryEnemyCleared.Invoke(portal); }
    void SaveProgress(int chapter, int night) {
        waveSaver.CapitolIndex().SetValue(chapter);
        waveSaver.NightIndex().SetValue(night);
    }
    bool Logged(engine::LogLevel level, const std::string& part) const {
        for (const auto& line : log.Lines())
            if (line.Level == level && line.Text.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(engine::LogLevel level, const std::string& part = {}) const {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.Level == level && line.Text.find(part) != std::string::npos;
        return count;
    }

    TempFolder assetFolder;
    engine::Engine engine;
    engine::LogCapture log;
    std::unique_ptr<DI::Container> container;
    std::string collectionName = "Levels";
    WaveSaver waveSaver;
    InventorySystem inventory;
    BuildFoundationInteractableAction foundationAction;
    engine::Scene* scene = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    GridController* grid = nullptr;
    std::vector<Finish> finishes;

    void WriteAsset(const std::string& type, const std::string& name, const nlohmann::json& json) const {
        auto folder = assetFolder / "data" / type;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json"), std::ios::binary) << json.dump();
    }
    /// Makes `instance` resolvable as T in the current match's container.
    template <class T> void Provide(T& instance) {
        DI::ContainerBuilder builder;
        builder.Add(std::make_shared<DI::SingletonResolver>(Referring(instance), std::vector{DI::Type::Of<T>()}));
        builder.Build(*container);
    }
    template <class T> static auto Referring(T& instance) {
        if constexpr (std::is_base_of_v<engine::Component, T>) return instance.template GetWeakAs<T>();
        else return std::shared_ptr<T>(std::shared_ptr<void>(), &instance);
    }

    engine::Subscription _finishes;
};

} // namespace matchtest
