/*
 * Runs the match until an enemy reaches the gate, then freezes it with the gate marked. ShowGate
 * turns taps off, gets the match moving and subscribes to a trigger added to the gate; the
 * trigger's handler places the indicator, pauses and turns taps on. Leaving the state removes the
 * indicator and resumes play.
 */
#include "Game/Tutorial/TutorialGate.h"

#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/PlayingStateMachine.h"
#include "Game/Tutorial/GateEnterTrigger.h"

namespace Game::Tutorial {

void TutorialGate::Initialize(PlayingStateMachine& playingStateMachine, GridController& gridController) {
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    _gridController = gridController.GetWeakAs<GridController>();
}

void TutorialGate::OnCreate() {
    if (engine::Scene* scene = GetScene())
        if (auto* spawner = scene->FindObjectOfType<TutorialDataSpawner>())
            _enemyPortalSpawner = spawner->GetWeakAs<TutorialDataSpawner>();
    WhenEntering(TutorialState::ShowGate, [this] { ShowGate(); });
    WhenLeaving(TutorialState::ShowGate, [this] { HideIndicators(); });
}

void TutorialGate::ShowGate() {
    SetNextStepInputActive(false);
    // TutorialShowEnemies ends by pausing the match, and enemies must walk again for one to
    // arrive. The handle is dereferenced on the strength of IsIn, which must be false when the
    // machine is gone.
    if (IsIn(_playingStateMachine, PlayingState::Paused)) _playingStateMachine->Act(PlayingAction::Resume);
    // Covers a match still in preparation, where no wave is running to send an enemy to the gate.
    ActFrom(_playingStateMachine, PlayingState::Preparing, PlayingAction::Playing);
    Gate* gate = FindGate();
    if (!gate) {
        // Nothing would ever tell the lesson that an enemy arrived: let the player go on by tapping.
        engine::Log::ErrorF("The tutorial step on '{0}' finds no gate to watch; the gate is not shown",
                            GetGameObject().Name());
        SetNextStepInputActive(true);
        return;
    }
    _gate = gate->GetWeakAs<Gate>();
    auto& trigger = gate->GetGameObject().AddComponent<GateEnterTrigger>();
    _gateEnterTrigger = trigger.GetWeakAs<GateEnterTrigger>();
    _enemyReachedGate = trigger.OnEnemyReachedGate.Subscribe([this] { GateEnterTrigger_OnEnemyReachedGate(); });
}

// The injected board is searched before the whole scene, so its own gate wins when the scene holds
// several.
Gate* TutorialGate::FindGate() const {
    if (GridController* grid = _gridController.Get())
        if (Gate* gate = grid->GetGameObject().GetComponentInChildren<Gate>()) return gate;
    // Boards whose gate stands beside the grid rather than under it.
    engine::Scene* scene = GetScene();
    return scene ? scene->FindObjectOfType<Gate>() : nullptr;
}

void TutorialGate::GateEnterTrigger_OnEnemyReachedGate() {
    // Only the first arrival counts; enemies that follow must not place another indicator or pause
    // the match again.
    _enemyReachedGate.Dispose();
    engine::Log::Info("Showing gate");
    if (Gate* gate = _gate.Get())
        if (engine::GameObject* indicator =
                PlaceIndicator(_indicatorPrefab, gate->GetGameObject().GetTransform().Position()))
            _indicatorInstance = indicator->GetWeak();
    ActFrom(_playingStateMachine, PlayingState::Playing, PlayingAction::Pause);
    // Runs even if the gate has gone and no indicator was placed, so the player can still tap
    // onward.
    SetNextStepInputActive(true);
}

void TutorialGate::HideIndicators() {
    DestroyIndicator(_indicatorInstance);
    // TryAct rather than Act, because the match need not be paused here: when no gate was found,
    // ShowGate enabled taps without pausing.
    if (PlayingStateMachine* playing = _playingStateMachine.Get()) playing->TryAct(PlayingAction::Resume);
}

} // namespace Game::Tutorial
