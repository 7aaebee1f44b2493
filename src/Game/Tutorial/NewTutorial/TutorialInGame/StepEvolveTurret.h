#pragma once

#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleOnBoard.h"

#include "engine/events/Subscription.h"

class BaseTower;

/// Spotlights the tower on a cell and waits for the player's tap, which opens the build menu on
/// it; the tower's next evolution opens the spotlight and shrinks the bubble, which ends the step.
/// Dismissing the bubble before the tap does not end the step.
class StepEvolveTurret : public StepBubbleOnBoard {
public:
    /// Spotlight on the cell's tower, waiting for the tap, and the bubble; a missing cell or tower
    /// ends the step.
    void StartTutorialStep() override;

protected:
    /// A tower gone by the tap ends the step.
    void SpotlightTapped() override;

private:
    void TowerEvolved();

    engine::Weak<BaseTower> _tower;
    engine::Subscription _evolved;
};
