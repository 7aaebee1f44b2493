#pragma once

#include "Game/Tutorial/NewTutorial/StepBubble.h"

class FocusCutout;

/// A bubble with the spotlight just above the step's object (one world unit up): the player's tap
/// on the spotlight shrinks the bubble away, the spotlight opens, then the step ends.
class StepBubbleAction : public StepBubble {
public:
    static constexpr float FocusRadius = 0.04f;

    /// The bubble's start, then the spotlight over the object and waiting for the tap.
    void StartTutorialStep() override;

protected:
    /// The bubble, then the scene's FocusCutout.
    void LookUpReferences() override;
    /// Opens the spotlight before the step reports its end.
    void BubbleHidden() override;

private:
    void Click();

    engine::Weak<FocusCutout> _focusCutout;
};
