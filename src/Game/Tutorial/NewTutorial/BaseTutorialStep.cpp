/*
 * Reports a step's end and guards the reference look-up so that it runs once.
 */
#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

namespace Tutorial {

void BaseTutorialStep::EndTutorialStep() {
    if (_completeCallback.Count() > 0) _completeCallback.Invoke(*this);
}

void BaseTutorialStep::PrepareToStart() {
    if (_referencesLookedUp) return;
    // Set before the look-up, so a nested call returns at once.
    _referencesLookedUp = true;
    LookUpReferences();
}

void BaseTutorialStep::OnStart() { PrepareToStart(); }

} // namespace Tutorial
