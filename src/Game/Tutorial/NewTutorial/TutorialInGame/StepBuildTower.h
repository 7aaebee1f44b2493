#pragma once

#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleOnBoard.h"

#include "engine/events/Subscription.h"

class BaseTower;

/// Spotlights a cell's foundation and waits for the player's tap, which opens the build menu on
/// the foundation found there at that moment; the first tower built anywhere afterwards shrinks
/// the bubble and ends the step. The spotlight stays on the cell. Dismissing the bubble before the
/// tap does not end the step.
class StepBuildTower : public StepBubbleOnBoard {
public:
    /// Spotlight on the cell, waiting for the tap, and the bubble; a missing cell ends the step.
    void StartTutorialStep() override;

protected:
    /// A cell without a foundation at the tap ends the step.
    void SpotlightTapped() override;

private:
    void TowerBuild(BaseTower& tower);

    engine::Subscription _towerBuilt;
};
