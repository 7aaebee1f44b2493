#pragma once

#include "Framework/DI/Container.h"
#include "Framework/DI/LendToContainer.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/InventorySystem.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "GameSettings.h"
#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

/// A match scene as far as the board needs it, with the shipped templates and assets: the two
/// machines, the interaction mode and the input manager on "machines", a camera, a rug, and the
/// board under "BoardParent" at the world origin. The scene's services are injected the way the
/// scene container does it, before the first frame; that frame builds the cells.
class BoardTestBed : public testing::Test {
protected:
    BoardTestBed() {
        engine::Log::SetConsoleEnabled(false);
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
        DI::VantorInjectUtils::Scan();
    }
    ~BoardTestBed() override { engine::Log::SetConsoleEnabled(true); }

    /// Builds and injects the scene; `furnish` adds more to it before injection. Nothing has
    /// started: the next Frame() fits the camera and populates the board.
    void Load(const std::function<void(engine::Scene&)>& furnish = {}) {
        engine.Scenes().Register("Board", [this, furnish](engine::Scene& built) {
            auto& machines = built.CreateRoot("machines");
            game = &machines.AddComponent<GameStateMachine>();
            playing = &machines.AddComponent<PlayingStateMachine>();
            mode = &machines.AddComponent<MainGameInteractionManager>();
            input = &machines.AddComponent<InputManager>();
            camera = &built.CreateRoot("Camera").AddComponent<engine::Camera>();
            input->SetMainCamera(camera);
            rug = &built.CreateRoot("Rug").AddComponent<engine::SpriteRenderer>();
            rug->SetSize(rugSize);
            auto& board = built.CreateRoot("BoardParent").AddChild("Board");
            grid = &board.AddComponent<GridController>();
            grid->SetLayout(layout);
            grid->SetCellPrefab("Prefabs/Cell");
            grid->SetCamera(camera);
            grid->SetRug(rug);
            if (furnish) furnish(built);
        });
        scene = engine.Scenes().LoadScene("Board");
        Provide(*game);
        Provide(*playing);
        Provide(*mode);
        Provide(*input);
        Provide(wallet);
        Provide(settings);
        DI::VantorInjectUtils::InjectScene(container, *scene);
    }

    void Frame() { engine.Frame(1.0 / 60); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// One frame with these finger events.
    void Touch(std::vector<engine::TouchEvent> touches) {
        engine.GetInput().SetFrameTouches(std::move(touches));
        Frame();
        engine.GetInput().EndFrame();
    }
    /// The screen pixel over a world point, through the scene's camera.
    engine::Vector2 ScreenOf(engine::Vector2 world) const { return camera->WorldToScreenPoint(world); }

    template <class T> void Provide(T& instance) { LendToContainer(container, instance); }

    GridController::Layout layout;
    engine::Vector2 rugSize{4, 3};
    // The long-lived services outlive the engine's scenes, as the composition root's do.
    InventorySystem wallet;
    GameSettings settings;
    DI::Container container{"Board"};
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    MainGameInteractionManager* mode = nullptr;
    InputManager* input = nullptr;
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* rug = nullptr;
    GridController* grid = nullptr;
};
