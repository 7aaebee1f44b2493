/*
 * Turns a lifted tap into at most one action of the tutorial machine, chosen by the machine's
 * current state. The machine is found once at creation and held weakly, so it is tested again at
 * each tap. ShowPath is visited twice, and a counter decides where it leads.
 */
#include "Game/Tutorial/OnClickStartNextTutorialStep.h"

#include "Game/Tutorial/TutorialStateMachine.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

using Game::Tutorial::TutorialAction;
using Game::Tutorial::TutorialState;
using Game::Tutorial::TutorialStateMachine;

void OnClickStartNextTutorialStep::OnCreate() {
    if (auto* machine = GetGameObject().GetComponentInParent<TutorialStateMachine>())
        _tutorialStateMachine = machine->GetWeakAs<TutorialStateMachine>();
    else
        engine::Log::ErrorF(
            "The tutorial tap receiver '{0}' has no tutorial machine on it or above it; taps do nothing",
            GetGameObject().Name());
}

void OnClickStartNextTutorialStep::OnPointerDown(const engine::PointerEventData&) {}

void OnClickStartNextTutorialStep::OnPointerUp(const engine::PointerEventData&) {
    TutorialStateMachine* machine = _tutorialStateMachine.Get();
    // Before the board is ready there is no machine to move; the tap is not a step of the lesson.
    if (!machine || !machine->Created()) return;
    // Followed by taps alone, the tour is Prepare, ShowPortal, ShowEnemies, ShowPath, ShowGate,
    // BuildFoundation, ShowPath, BuildTower, ClickPlay; a tap in the last state only logs.
    switch (machine->CurrentState()) {
    case TutorialState::Prepare: machine->Act(TutorialAction::ShowPortal); break;
    case TutorialState::ShowPortal: machine->Act(TutorialAction::ShowEnemies); break;
    case TutorialState::ShowEnemies: machine->Act(TutorialAction::ShowPath); break;
    case TutorialState::ShowPath: AdvanceFromShowPath(*machine); break;
    case TutorialState::ShowGate: machine->Act(TutorialAction::BuildFoundation); break;
    case TutorialState::BuildFoundation: machine->Act(TutorialAction::ShowPath); break;
    case TutorialState::BuildTower: machine->Act(TutorialAction::ClickPlay); break;
    case TutorialState::ClickPlay: engine::Log::Info("Tutorial Done"); break;
    }
}

// The state alone cannot tell the visit after ShowEnemies from the one after BuildFoundation. A
// counter of 0 means the first and becomes 1; 1 means the second and becomes 2; at 2 neither
// branch runs.
void OnClickStartNextTutorialStep::AdvanceFromShowPath(TutorialStateMachine& machine) {
    // The counter is written before the act, so the behaviours entered by it already see it.
    if (_tutorialWave == 0) {
        _tutorialWave = 1;
        machine.Act(TutorialAction::ShowGate);
    } else if (_tutorialWave == 1) {
        _tutorialWave = 2;
        machine.Act(TutorialAction::BuildTower);
    }
}
