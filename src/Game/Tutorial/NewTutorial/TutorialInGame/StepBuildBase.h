#pragma once

#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleOnBoard.h"

#include "engine/events/Subscription.h"

class Foundation;

/// Spotlights a cell and waits for the player's tap on it, which opens the build menu there; the
/// first foundation built anywhere afterwards shrinks the bubble and ends the step. The spotlight
/// stays on the cell. Dismissing the bubble before the tap does not end the step.
class StepBuildBase : public StepBubbleOnBoard {
public:
    /// Spotlight on the cell, waiting for the tap, and the bubble; a missing cell ends the step.
    void StartTutorialStep() override;

protected:
    void SpotlightTapped() override;

private:
    void FoundationBuild(Foundation& foundation);

    engine::Subscription _foundationBuilt;
};
