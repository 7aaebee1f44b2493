/*
 * Links the board's populated event to the start of the match. OnCreate subscribes to the
 * GridController on the same object; when the event is raised, the stored actions run in list
 * order and StartGame is acted last, so play begins on a furnished board. The actions, the board
 * and the state machine are held as weak handles, so this component keeps none of them alive.
 */
#include "Game/Grid/OrderedGridSetup.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/GridSetupAction.h"
#include "engine/log/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void OrderedGridSetup::Initialize(GameStateMachine& gameStateMachine) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
}

void OrderedGridSetup::SetActions(std::vector<GridSetupAction*> actions) {
    _actions.clear();
    for (GridSetupAction* action : actions)
        if (action) _actions.push_back(action->GetWeakAs<GridSetupAction>());
}

void OrderedGridSetup::OnCreate() {
    GridController* grid = GetGameObject().GetComponent<GridController>();
    if (!grid) {
        engine::Log::ErrorF("The board set-up on '{0}' has no board beside it; the match never starts",
                            GetGameObject().Name());
        return;
    }
    _gridController = grid->GetWeakAs<GridController>();
    grid->OnGridPopulated.Subscribe(*this, [this] { OnGridPopulated(); });
}

void OrderedGridSetup::OnGridPopulated() {
    for (const auto& handle : _actions) {
        // An action destroyed since SetActions gives null here and is passed over; the others keep
        // their order.
        GridSetupAction* action = handle.Get();
        if (!action) continue;
        // One broken action must not keep the match from starting.
        engine::CallbackGuard::Run([action] { return "Setup of " + action->GetGameObject().Name(); },
                                   [action] { action->Setup(); });
    }
    // Reached with an empty action list too, so a board without set-up actions still starts the
    // match.
    if (GameStateMachine* game = _gameStateMachine.Get()) game->TryAct(GameAction::StartGame);
    else engine::Log::Error("The board set-up was not injected; the match never starts");
}
