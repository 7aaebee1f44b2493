/*
 * Provides the building blocks for steps that work on a board cell: find the cell, put the
 * spotlight and bubble on it, and let the subclass decide what the tap does. Unlike the plain
 * bubble step, the start does not listen for the hide; that begins when the build menu is opened
 * or a target turns out to be missing.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleOnBoard.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/Interactable.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/Tutorial/NewTutorial/TutorialSceneLookup.h"
#include "UI/FocusCutout.h"

#include "engine/scene/GameObject.h"

void StepBubbleOnBoard::Initialize(GridController& gridController,
                                   MainGameInteractionManager& mainGameInteractionManager) {
    _gridController = gridController.GetWeakAs<GridController>();
    _mainGameInteractionManager = mainGameInteractionManager.GetWeakAs<MainGameInteractionManager>();
}

void StepBubbleOnBoard::LookUpReferences() {
    StepBubble::LookUpReferences();
    _focusCutout = FindTutorialSceneObject<FocusCutout>(*this, "FocusCutout");
}

Cell* StepBubbleOnBoard::CellAtPos() const {
    GridController* grid = Grid();
    // A missing board and a missing cell both come back as null, so callers need one test.
    return grid ? grid->GetCell(cellPos) : nullptr;
}

void StepBubbleOnBoard::StartOnCell() {
    Cell* cell = CellAtPos();
    if (!cell) {
        EndForMissing("cell");
        return;
    }
    _currentCell = cell->GetWeakAs<Cell>();
    FocusOn(cell->GetGameObject().GetTransform().Position());
    ShowTextBubble();
}

void StepBubbleOnBoard::FocusOn(engine::Vector2 worldPoint) {
    FocusCutout* cutout = Cutout();
    if (!cutout) return;
    cutout->WorldUpdatePosition(worldPoint);
    cutout->Focus(FocusRadius);
    cutout->SetClickAction([step = GetWeakAs<StepBubbleOnBoard>()] {
        if (StepBubbleOnBoard* self = step.Get()) self->SpotlightTapped();
    });
}

void StepBubbleOnBoard::OpenBuildMenuOn(Interactable& target) {
    // Until here a hidden bubble does not end the step, since StartOnCell shows it without
    // subscribing.
    ListenForHide();
    // The mode changes before the simulated click, so that the click already meets the default
    // handling.
    if (MainGameInteractionManager* mode = _mainGameInteractionManager.Get())
        mode->ChangeState(MainGameInteractionManager::MainInteractionStates::DEFAULT);
    if (GridController* grid = Grid()) grid->SimulateInteractableClicked(target);
}

void StepBubbleOnBoard::EndForMissing(const char* what) {
    engine::Log::ErrorF("Tutorial step '{}' finds no {} at cell ({}, {})", GetGameObject().Name(), what, cellPos.first,
                        cellPos.second);
    // Ending only hides the bubble when there is one, and it is this subscription that turns the
    // hide into completion, so it has to come first.
    ListenForHide();
    EndTutorialStep();
}

GridController* StepBubbleOnBoard::Grid() const { return _gridController.Get(); }

FocusCutout* StepBubbleOnBoard::Cutout() const { return _focusCutout.Get(); }
