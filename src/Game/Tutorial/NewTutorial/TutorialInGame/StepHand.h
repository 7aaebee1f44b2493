#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"

class HandController;

/// Moves the pointing hand over the step's object and shows or hides it, then ends at once.
class StepHand : public Tutorial::BaseTutorialStep {
public:
    /// Scene data: show (true) or hide (false, the default) the hand.
    void SetShow(bool show) { _show = show; }

    void StartTutorialStep() override;

protected:
    /// Finds the scene's HandController.
    void LookUpReferences() override;

private:
    bool _show = false;
    engine::Weak<HandController> _handController;
};
