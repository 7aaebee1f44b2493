/*
 * Overwrites the wallet's balance with the configured budget at start-up, so Initialize has to run
 * before OnStart; without the wallet an error is logged and the balance stays as it was.
 */
#include "Game/GamePreparingBehaviour.h"

#include "Game/InventorySystem.h"
#include "engine/log/Log.h"

void GamePreparingBehaviour::Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                                        InventorySystem& inventorySystem) {
    _gameStateMachine = &gameStateMachine;
    _playingStateMachine = &playingStateMachine;
    _inventorySystem = &inventorySystem;
}

void GamePreparingBehaviour::OnStart() {
    if (!_inventorySystem) {
        engine::Log::Error("The starting budget was not injected; the match starts with the dust it has");
        return;
    }
    _inventorySystem->DreamDust().SetValue(_startingBudget);
}
