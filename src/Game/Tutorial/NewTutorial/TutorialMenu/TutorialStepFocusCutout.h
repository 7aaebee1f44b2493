#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Weak.h"

class FocusCutout;
class HandController;

namespace Tutorial {

/// A menu step that sits on the element it teaches: it moves the scene's spotlight (FocusCutout)
/// and pointing hand (HandController) onto its own rectangle and waits for the player's tap on the
/// spotlight. The tap reaches the spotlight's button, not the element, so the step performs the
/// element's action itself (OnClickAction, which kinds extend), clears the spotlight and ends.
///
/// The hand and the spotlight are placed by the element's anchored position after the start gives
/// it centre anchors, so their parent and the element's parent must share a centre. An end from
/// outside (TutorialManager::CompleteCurrentStep) skips the action and the clearing, and leaves
/// the spotlight's tap action set: a later tap still runs this step's action.
class TutorialStepFocusCutout : public BaseTutorialStep {
public:
    /// Scene data: whether the tap opens the spotlight and hides the hand before ending (default
    /// true); false leaves both for the next focus step to move.
    void SetHideFocusOnEnd(bool hide) { _hideFocusOnEnd = hide; }

    /// Gives the spotlight this step's tap action, pins the element to centre anchors without
    /// moving it on screen, and brings the hand and the spotlight (focused to 0.04) onto it.
    void StartTutorialStep() override;

protected:
    /// Finds the scene's spotlight and hand (an error for each that is missing).
    void LookUpReferences() override;
    /// The tap on the spotlight: clears it when told to, then ends the step. Kinds do their action
    /// first and then call this one.
    virtual void OnClickAction();
    /// Opens the spotlight and hides the hand.
    void ClearFocus();

private:
    /// Centre anchors for the element, keeping its place; returns its anchored position then.
    engine::Vector2 PinToCentre();

    bool _hideFocusOnEnd = true;
    engine::Weak<FocusCutout> _focusCutout;
    engine::Weak<HandController> _handController;
};

} // namespace Tutorial
