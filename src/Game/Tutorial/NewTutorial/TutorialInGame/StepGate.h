#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/events/Subscription.h"
#include "engine/scene/Weak.h"

class Gate;

/// Waits for the gate's first hit, then ends; later hits reach no one.
class StepGate : public Tutorial::BaseTutorialStep {
public:
    void StartTutorialStep() override;

protected:
    /// Finds the scene's Gate.
    void LookUpReferences() override;

private:
    void GateHit();

    engine::Weak<Gate> _gate;
    engine::Subscription _damageTaken;
};
