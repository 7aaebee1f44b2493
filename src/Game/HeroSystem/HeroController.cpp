/*
 * Puts a hero template on the board and follows it through a weak reference, while a subscription
 * to the board's playing machine switches a flag. Initialize must have supplied the container
 * before SpawnHero can work; the board is looked up on demand and serves both the spawn and the
 * subscription. Choosing and spawning are separate steps: SelectHero stores data and removes the
 * present hero, and SpawnHero uses only the data passed to it.
 */
#include "Game/HeroSystem/HeroController.h"

#include "Framework/DI/VantorInjectUtils.h"
#include "Game/Grid/GridController.h"
#include "Game/HeroSystem/BaseHero.h"
#include "Game/HeroSystem/HeroData.h"
#include "Game/PlayingStateMachine.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

/// From the gate cell's centre: a unit up, in front of the board's cells, foundations and towers.
constexpr engine::Vector2 SpawnOffset{0, 1};
constexpr float SpawnZ = -2;

} // namespace

void HeroController::Initialize(DI::Container& container) { _container = &container; }

GridController* HeroController::GetGridController() {
    // A search that finds nothing leaves the field empty, so the next call searches again.
    if (!_gridController)
        if (engine::Scene* scene = GetScene())
            if (auto* grid = scene->FindObjectOfType<GridController>())
                _gridController = grid->GetWeakAs<GridController>();
    return _gridController.Get();
}

void HeroController::OnStart() {
    GridController* grid = GetGridController();
    PlayingStateMachine* playing = grid ? grid->GetPlayingStateMachine() : nullptr;
    if (!playing) {
        engine::Log::Error("The hero controller finds no board's playing machine; its hero mode stays off");
        return;
    }
    playing->StateEnterObs().Subscribe(*this, [this](const PlayingStateMachine::StateEnter& record) {
        // Entering a state other than these three leaves the flag alone, so a value set by hand
        // lasts until one of them is entered.
        if (record.To() == PlayingState::Playing) _heroMode = true;
        else if (record.To() == PlayingState::Paused || record.To() == PlayingState::Preparing) _heroMode = false;
    });
}

void HeroController::SpawnHero(const HeroData* data) {
    if (!data) {
        engine::Log::Error("No hero was spawned: no hero data was given");
        return;
    }
    GridController* grid = GetGridController();
    if (!grid || !_container) {
        engine::Log::Error("No hero was spawned: the hero controller has no board or container");
        return;
    }
    // An empty path skips the instantiation and ends in the same error as a template whose root
    // has no BaseHero.
    engine::GameObject* made = data->HeroPrefab.empty() ? nullptr : EngineRef().Instantiate(data->HeroPrefab);
    BaseHero* hero = made ? made->GetComponent<BaseHero>() : nullptr;
    if (!hero) {
        engine::Log::ErrorF("No hero was spawned: the hero template \"{0}\" makes no hero", data->HeroPrefab);
        // The template may still have made an object; without this it would stay in the scene with
        // nothing tracking it.
        if (made) EngineRef().Destroy(*made);
        return;
    }
    // Placing comes before injection, so injected methods already find the hero in position and as
    // CurrentHero. A gate centre of (3, 2) puts it at (3, 3).
    made->GetTransform().SetPosition(grid->GetCellPosition(grid->Gate()) + SpawnOffset);
    hero->SetWorldZ(SpawnZ);
    _currentHero = hero->GetWeakAs<BaseHero>();
    DI::VantorInjectUtils::InjectRoot(*_container, *made);
}

void HeroController::SelectHero(const HeroData* data) {
    if (!data) engine::Log::Warning("Didn't set a data for hero");
    _selectedHeroData = data;
    if (BaseHero* hero = _currentHero.Get()) EngineRef().Destroy(hero->GetGameObject());
}
