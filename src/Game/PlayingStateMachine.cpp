/*
 * Ties two state machines together by subscription: records of the game machine on the same object
 * create and destroy this one, and this one's own Paused records stop and restart engine time.
 * Both sets of handlers are registered once at creation, so they serve every later start and stop.
 */
#include "Game/PlayingStateMachine.h"

#include "Game/GameStateMachine.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

void PlayingStateMachine::OnCreate() {
    _gameStateMachine = GetGameObject().GetComponent<GameStateMachine>();
    if (!_gameStateMachine) {
        engine::Log::ErrorF("The playing state machine on '{0}' has no game state machine beside it, so it never "
                            "starts",
                            GetGameObject().Name());
        return;
    }
    _gameStateMachine->StateEnterObs()
        .Where([](const GameStateMachine::StateEnter& record) { return record.To() == GameState::Playing; })
        .Subscribe(*this, [this](const GameStateMachine::StateEnter&) { StartMachine(); });
    _gameStateMachine->StateExitObs()
        .Where([](const GameStateMachine::StateExit& record) { return record.From() == GameState::Playing; })
        .Subscribe(*this, [this](const GameStateMachine::StateExit&) { StopMachine(); });
    StateEnterObs()
        .Where([](const StateEnter& record) { return record.To() == PlayingState::Paused; })
        .Subscribe(*this, [this](const StateEnter&) { SetTimeScale(0); });
    StateExitObs()
        .Where([](const StateExit& record) { return record.From() == PlayingState::Paused; })
        .Subscribe(*this, [this](const StateExit&) { SetTimeScale(1); });
}

// The time scale belongs to the engine, so a 0 left by a pause or an ended match would outlast
// this component.
void PlayingStateMachine::OnDestroy() { SetTimeScale(1); }

auto PlayingStateMachine::Build() -> StateConfig& {
    auto& none = Create(PlayingState::None);
    auto& preparing = Create(PlayingState::Preparing);
    auto& playing = Create(PlayingState::Playing);
    // Two nodes share the Paused state so that the node itself holds the way back: a pause during
    // a wave resumes to Playing, one during preparation to Preparing. A single node could not tell
    // them apart.
    auto& pausedFromPlaying = Create(PlayingState::Paused);
    auto& pausedFromPreparing = Create(PlayingState::Paused);
    none.Permit(PlayingAction::Prepare, preparing);
    preparing.Permit(PlayingAction::Playing, playing)
        .Permit(PlayingAction::Resume, preparing)
        .Permit(PlayingAction::Pause, pausedFromPreparing);
    playing.Permit(PlayingAction::Prepare, preparing)
        .Permit(PlayingAction::Resume, playing)
        .Permit(PlayingAction::Pause, pausedFromPlaying);
    pausedFromPlaying.Permit(PlayingAction::Resume, playing);
    pausedFromPreparing.Permit(PlayingAction::Resume, preparing);
    return none;
}

void PlayingStateMachine::StartMachine() {
    CreateMachine();
    // A new machine sits in None, where Prepare is the one permitted action.
    TryAct(PlayingAction::Prepare);
}

void PlayingStateMachine::StopMachine() {
    // Must come before time is stopped: destruction while paused leaves the Paused node, whose
    // exit handler sets the scale to 1.
    DestroyMachine();
    // Time stays stopped once the match is over, whatever the machine was doing when it ended.
    SetTimeScale(0);
}

void PlayingStateMachine::SetTimeScale(double scale) { EngineRef().SetTimeScale(scale); }
