/*
 * Defines which step of the lesson may follow which, and starts the lesson once the board is
 * populated. OnCreate only subscribes to the board, whose event calls CreateMachine; Build
 * supplies the states and their transitions with Prepare as the start. The tap receiver is held
 * apart from the graph, through a weak handle that may be empty.
 */
#include "Game/Tutorial/TutorialStateMachine.h"

#include "Game/Grid/GridController.h"
#include "Game/Tutorial/OnClickStartNextTutorialStep.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Game::Tutorial {

void TutorialStateMachine::SetNextStepInputReceiver(OnClickStartNextTutorialStep* receiver) {
    // Passing null clears the handle, after which SetNextStepInputActive has no effect.
    _nextStepInputReceiver =
        receiver ? receiver->GetWeakAs<OnClickStartNextTutorialStep>() : engine::Weak<OnClickStartNextTutorialStep>{};
}

void TutorialStateMachine::SetNextStepInputActive(bool active) {
    if (OnClickStartNextTutorialStep* receiver = _nextStepInputReceiver.Get())
        receiver->GetGameObject().SetActive(active);
}

void TutorialStateMachine::OnCreate() {
    engine::Scene* scene = GetScene();
    GridController* grid = scene ? scene->FindObjectOfType<GridController>() : nullptr;
    if (!grid) {
        engine::Log::ErrorF("The tutorial on '{0}' finds no board in its scene, so the lesson never starts",
                            GetGameObject().Name());
        return;
    }
    grid->OnGridPopulated.Subscribe(*this, [this] { CreateMachine(); });
}

auto TutorialStateMachine::Build() -> StateConfig& {
    // All nodes are created before the first Permit, since each transition names its target node
    // and the graph has a loop, ShowPath to BuildFoundation by way of ShowGate and back.
    auto& prepare = Create(TutorialState::Prepare);
    auto& showPortal = Create(TutorialState::ShowPortal);
    auto& showEnemies = Create(TutorialState::ShowEnemies);
    auto& showPath = Create(TutorialState::ShowPath);
    auto& showGate = Create(TutorialState::ShowGate);
    auto& buildFoundation = Create(TutorialState::BuildFoundation);
    auto& buildTower = Create(TutorialState::BuildTower);
    auto& clickPlay = Create(TutorialState::ClickPlay);
    prepare.Permit(TutorialAction::ShowPortal, showPortal).Permit(TutorialAction::BuildFoundation, buildFoundation);
    showPortal.Permit(TutorialAction::ShowEnemies, showEnemies);
    showEnemies.Permit(TutorialAction::ShowPath, showPath);
    showPath.Permit(TutorialAction::ShowGate, showGate);
    showGate.Permit(TutorialAction::BuildFoundation, buildFoundation);
    buildFoundation.Permit(TutorialAction::ShowPath, showPath);
    // ShowPath now has two exits, and the graph does not record which visit it is on: whoever
    // fires the action must choose ShowGate the first time and BuildTower the second.
    showPath.Permit(TutorialAction::BuildTower, buildTower);
    buildTower.Permit(TutorialAction::ClickPlay, clickPlay);
    return prepare;
}

} // namespace Game::Tutorial
