/*
 * Turns a tap on the spotlighted cell into an open build menu, with the grid's build event as the
 * signal to hide the bubble.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildBase.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/GridController.h"
#include "UI/Tutorial/TextBubble.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void StepBuildBase::StartTutorialStep() { StartOnCell(); }

void StepBuildBase::SpotlightTapped() {
    engine::Log::Info("TEST");
    Cell* cell = _currentCell.Get();
    if (!cell) {
        EndForMissing("cell");
        return;
    }
    // Subscribed before the menu opens, so a foundation built through it cannot come before the
    // listener.
    if (GridController* grid = Grid())
        _foundationBuilt = grid->OnFoundationBuilt.Subscribe([this](Foundation& built) { FoundationBuild(built); });
    OpenBuildMenuOn(*cell);
}

void StepBuildBase::FoundationBuild(Foundation& /*foundation*/) {
    _foundationBuilt.Dispose();
    if (TextBubble* bubble = Bubble()) bubble->Hide(false);
}
