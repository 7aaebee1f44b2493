#pragma once

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameLayers.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"
#include "RegisterGame.h"
#include "Scenes/EnemyTemplates.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A match scene as far as enemies need one: the game and playing machines, a board of cells, a
/// gate with a trigger over the gate cell, a wallet and a wave controller in a container, and a
/// plain enemy template with known stats at "Test/Enemy".
class EnemyTestBed : public testing::Test {
protected:
    static constexpr const char* TestEnemy = "Test/Enemy";
    static constexpr double Step = 0.02;

    explicit EnemyTestBed(int columns = 4, int rows = 2) : _columns(columns), _rows(rows) {}

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
        DI::VantorInjectUtils::Scan();
        engine.Templates().Register("Test/Cell", [](engine::GameObject& root) { root.AddComponent<Cell>(); });
        engine.Templates().Register(TestEnemy, [this](engine::GameObject& root) {
            root.SetLayer(GameLayers::Enemies);
            engine::GameObject& body = root.AddChild("Body");
            body.AddComponent<engine::MaterialProperties>();
            body.AddComponent<engine::ClipPlayer>();
            auto& enemy = root.AddComponent<Enemy>();
            enemy.SetStats(stats);
            root.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
        });
        engine.Scenes().Register("Match", [this](engine::Scene& scene) { BuildMatch(scene); });
        scene = engine.Scenes().LoadScene("Match");
        Provide(inventory);
        Provide(*waves);
        Provide(*gate);
        board->Initialize(*game, *playing, container, inventory);
        Frame(); // the board lays out its cells, the gate takes its health
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    void Frame(double seconds = Step) { engine.Frame(seconds); }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Step) Frame();
    }
    double Now() const { return engine.GetTime().TimeSinceStart; }

    /// An enemy of the test template under the first cell, injected, not yet set up.
    Enemy& MakeEnemy() {
        engine::GameObject* object = engine.Instantiate(TestEnemy, &board->GetGameObject());
        DI::VantorInjectUtils::InjectRoot(container, *object);
        return *object->GetComponent<Enemy>();
    }

    /// A portal from the game's template on the cell at (x, y), created as the set-up actions do.
    EnemyPortal& PlacePortal(int x, int y, EnemyPortal::Groups groups) {
        Cell* cell = board->GetCell(x, y);
        engine::GameObject* object = engine.Instantiate(EnemyPortalTemplatePath, &cell->GetGameObject());
        DI::VantorInjectUtils::InjectRoot(container, *object);
        auto* portal = object->GetComponent<EnemyPortal>();
        portal->InitialSetup(*cell, std::move(groups), container);
        return *portal;
    }
    static WaveData::WaveGroup Group(float delay, int count, float between = 1) {
        return {delay, TestEnemy, count, between};
    }

    /// The playing machine in Preparing, then in Playing: a wave starts.
    void StartWave() {
        if (game->CurrentState() != GameState::Playing) game->Act(GameAction::StartGame);
        playing->Act(PlayingAction::Playing);
    }

    engine::LogCapture log;
    engine::Engine engine;
    Enemy::Stats stats{EnemyType::Ground, 100, 1, 1, 10};
    engine::Scene* scene = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    GridController* board = nullptr;
    Gate* gate = nullptr;
    InventorySystem inventory;
    DI::Container container{"Test"};
    /// Kept outside the scene: the enemies only read its multiplier.
    engine::GameObject wavesObject{"waves"};
    WaveController* waves = &wavesObject.AddComponent<WaveController>();

private:
    void BuildMatch(engine::Scene& matchScene) {
        auto& machines = matchScene.CreateRoot("machines");
        game = &machines.AddComponent<GameStateMachine>();
        playing = &machines.AddComponent<PlayingStateMachine>();
        auto& boardObject = matchScene.CreateRoot("board");
        board = &boardObject.AddComponent<GridController>();
        board->SetLayout({1, _columns, _rows, 0});
        board->SetCellPrefab("Test/Cell");
        // The gate's trigger covers the gate cell, and with it the last point of every path.
        auto& gateObject = matchScene.CreateRoot("gate");
        gateObject.SetLayer(GameLayers::Gate);
        gate = &gateObject.AddComponent<Gate>();
        gate->SetMaxHealth(10);
        auto& trigger = gateObject.AddComponent<engine::BoxCollider>();
        trigger.SetTrigger(true);
        gateObject.GetTransform().SetPosition(GateCellCentre());
    }
    engine::Vector2 GateCellCentre() const {
        // The board's formula for the gate cell (columns / 2, 0) on a board at the origin.
        return {(_columns / 2 + 0.5f) - _columns / 2.0f, 0.5f};
    }
    template <class T> void Provide(T& instance) {
        DI::ContainerBuilder builder;
        std::shared_ptr<DI::IResolver> resolver;
        if constexpr (std::is_base_of_v<engine::Component, T>)
            resolver = std::make_shared<DI::SingletonResolver>(instance.template GetWeakAs<T>(),
                                                               std::vector{DI::Type::Of<T>()});
        else
            resolver = std::make_shared<DI::SingletonResolver>(std::shared_ptr<T>(std::shared_ptr<void>(), &instance),
                                                               std::vector{DI::Type::Of<T>()});
        builder.Add(resolver);
        builder.Build(container);
    }

    int _columns;
    int _rows;
};
