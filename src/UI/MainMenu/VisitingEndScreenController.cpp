/*
 * Settles a finished visit: reads from the game state whether it was won, shows that outcome with
 * one prize row, takes one visit off the saved count and pays the prize.
 */
#include "UI/MainMenu/VisitingEndScreenController.h"

#include "Game/GameStateMachine.h"
#include "Game/InventorySystem.h"
#include "Game/VisitingSystem/VisitInteractionController.h"
#include "Game/VisitingSystem/VisitingSavedData.h"

#include "engine/log/Log.h"

void VisitingEndScreenController::SetVisitingController(VisitInteractionController* controller) {
    _visitingController =
        controller ? controller->GetWeakAs<VisitInteractionController>() : engine::Weak<VisitInteractionController>();
}

void VisitingEndScreenController::SetupPrizes() {
    GameStateMachine* game = _gameStateMachine.Get();
    VisitInteractionController* visit = _visitingController.Get();
    // Checked before anything is changed, so a missing part leaves the visit count and the essence
    // untouched together.
    if (!game || !visit || !_inventorySystem || !_visitSaveData) {
        engine::Log::Error("The visit's end screen lacks its injection or its countdown; it pays nothing");
        return;
    }
    // A state other than EndedInWin counts as a loss and pays 100.
    const bool won = game->CurrentState() == GameState::EndedInWin;
    const int prize = won ? visit->EssenceReward() : LostVisitEssence;
    ShowOutcome(won);
    _visitSaveData->VisitsLeft -= 1;
    // The visit's one row; the base page's list of rows is left to the night's prizes.
    AddRow(prize, 0);
    _inventorySystem->GainEssence(prize);
}
