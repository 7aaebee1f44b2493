/*
 * Opens the end page when the game machine leaves the Playing state. Initialize must supply both
 * objects before OnStart, which subscribes once; both are held weakly, so either may disappear
 * first.
 */
#include "Game/GameEnd.h"

#include "Game/GameStateMachine.h"
#include "UI/MainMenu/BaseMenuController.h"
#include "engine/log/Log.h"

void GameEnd::Initialize(BaseMenuController& gameMenuController, GameStateMachine& gameStateMachine) {
    _gameMenuController = gameMenuController.GetWeakAs<BaseMenuController>();
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
}

void GameEnd::OnStart() {
    GameStateMachine* game = _gameStateMachine.Get();
    if (!game) {
        engine::Log::Error("The end page was not injected; it never opens");
        return;
    }
    // Filters on the state being left, not the one entered, so each way out of Playing opens the
    // page. The subscription is tied to this component.
    game->StateEnterObs()
        .Where([](const GameStateMachine::StateEnter& record) { return record.From() == GameState::Playing; })
        .Subscribe(*this, [this](const GameStateMachine::StateEnter&) { ShowEndScreen(); });
}

void GameEnd::ShowEndScreen() {
    if (BaseMenuController* menu = _gameMenuController.Get()) menu->OpenPage(_endScreenTag, true);
}
