#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGate.h"

#include "Game/Grid/Gate.h"
#include "Game/Tutorial/NewTutorial/TutorialSceneLookup.h"

void StepGate::LookUpReferences() { _gate = FindTutorialSceneObject<Gate>(*this, "Gate"); }

void StepGate::StartTutorialStep() {
    if (Gate* gate = _gate.Get()) _damageTaken = gate->OnDamageTakem.Subscribe([this] { GateHit(); });
}

void StepGate::GateHit() {
    // Unsubscribed before the end, so a hit raised while the list goes on cannot end the step twice.
    _damageTaken.Dispose();
    EndTutorialStep();
}
