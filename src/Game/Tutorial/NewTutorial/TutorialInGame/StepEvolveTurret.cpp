/*
 * Resolves the tower under a cell at the start, keeps it for the tap, and from then on listens to
 * that one tower.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepEvolveTurret.h"

#include "Game/Grid/BaseTower.h"
#include "Game/Grid/Cell.h"
#include "UI/FocusCutout.h"
#include "UI/Tutorial/TextBubble.h"

#include "engine/scene/GameObject.h"

void StepEvolveTurret::StartTutorialStep() {
    Cell* cell = CellAtPos();
    if (!cell) {
        EndForMissing("cell");
        return;
    }
    BaseTower* tower = cell->GetGameObject().GetComponentInChildren<BaseTower>();
    if (!tower) {
        EndForMissing("tower");
        return;
    }
    // Held weakly because the tower may be destroyed between the start and the tap, which then
    // ends the step.
    _tower = tower->GetWeakAs<BaseTower>();
    FocusOn(tower->GetGameObject().GetTransform().Position());
    ShowTextBubble();
}

void StepEvolveTurret::SpotlightTapped() {
    BaseTower* tower = _tower.Get();
    if (!tower) {
        EndForMissing("tower");
        return;
    }
    // The event belongs to this tower, so an evolution of another one does not finish the step.
    _evolved = tower->OnEvolved.Subscribe([this] { TowerEvolved(); });
    OpenBuildMenuOn(*tower);
}

void StepEvolveTurret::TowerEvolved() {
    _evolved.Dispose();
    if (FocusCutout* cutout = Cutout()) cutout->Unfocus();
    if (TextBubble* bubble = Bubble()) bubble->Hide(false);
}
