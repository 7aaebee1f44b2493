#pragma once

#include "Game/Grid/AttackTestBed.h"

#include "Framework/DI/LendToContainer.h"
#include "Framework/Stats/CategoryElementTag.h"
#include "Game/Grid/InputManager.h"
#include "Game/HeroSystem/BaseHero.h"
#include "Game/HeroSystem/HeroController.h"
#include "Game/HeroSystem/HeroData.h"

#include "engine/render/Camera.h"

#include <string>

/// The attackers' match scene with what a hero needs around it: a camera looking at the board, the
/// input manager reading taps through it, and a HeroController that spawns the game's hero
/// templates beside the gate cell; every service the hero and its attacker take is in the container.
class HeroTestBed : public AttackTestBed {
protected:
    void SetUp() override {
        AttackTestBed::SetUp();
        engine::GameObject& view = engine.CreateObject("camera");
        camera = &view.AddComponent<engine::Camera>();
        view.GetTransform().SetPosition({0, 4});
        input = &services().AddComponent<InputManager>();
        input->SetMainCamera(camera);
        controller = &services().AddComponent<HeroController>();
        LendToContainer(container, *interaction);
        LendToContainer(container, *board);
        LendToContainer(container, *rangeDisplayer);
        LendToContainer(container, *input);
        LendToContainer(container, *statsSystem);
        DI::VantorInjectUtils::InjectRoot(container, controller->GetGameObject());
        Frame();
    }

    /// Spawns the hero of `templatePath` through the controller and lets it start.
    BaseHero& Spawn(const std::string& templatePath) {
        data.HeroPrefab = templatePath;
        controller->SpawnHero(&data);
        BaseHero* hero = controller->CurrentHero();
        Frame();
        return *hero;
    }

    /// Moves the hero where enemies beside it stay clear of the gate's deadly trigger.
    void AwayFromTheGate(BaseHero& hero) { hero.GetGameObject().GetTransform().SetPosition(Origin); }

    /// A tap (down, then up a frame later) at the screen point over `world`.
    void TapAt(engine::Vector2 world) {
        const engine::Vector2 at = camera->WorldToScreenPoint(world);
        Touch(engine::TouchPhase::Began, at);
        Touch(engine::TouchPhase::Ended, at);
    }
    void Touch(engine::TouchPhase phase, engine::Vector2 at) {
        engine.GetInput().SetFrameTouches({{0, phase, at}});
        Frame();
        engine.GetInput().EndFrame();
    }

    static engine::Vector2 WorldOf(const BaseHero& hero) { return hero.GetGameObject().GetTransform().Position(); }
    static float HolderScaleX(const BaseHero& hero) {
        return hero.GetGameObject().Children().front()->GetTransform().LocalScale().x;
    }
    static std::string Clip(const BaseHero& hero) {
        return hero.GetGameObject().GetComponentInChildren<engine::ClipPlayer>()->CurrentClip();
    }
    static engine::GameObject& Mark(const BaseHero& hero) { return *hero.GetGameObject().Children()[1]; }
    static BaseEnemyAttackBehaviour& Attacker(const BaseHero& hero) {
        return *hero.GetGameObject().GetComponentInChildren<BaseEnemyAttackBehaviour>();
    }
    MainGameInteractionManager::MainInteractionStates Mode() const { return interaction->CurrentState(); }

    /// An enemy standing still `offset` from `hero`.
    Enemy& PlaceNear(const BaseHero& hero, engine::Vector2 offset) { return Place(WorldOf(hero) + offset - Origin); }

    engine::Camera* camera = nullptr;
    InputManager* input = nullptr;
    HeroController* controller = nullptr;
    HeroData data;

private:
    engine::GameObject& services() { return statsSystem->GetGameObject(); }
};
