/*
 * Places the scene's hand and switches its visibility within the start call; with no hand found,
 * the step still ends and the list goes on.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepHand.h"

#include "Game/Tutorial/NewTutorial/TutorialSceneLookup.h"
#include "UI/HandController.h"

void StepHand::LookUpReferences() {
    _handController = FindTutorialSceneObject<HandController>(*this, "HandController");
}

void StepHand::StartTutorialStep() {
    if (HandController* hand = _handController.Get()) {
        hand->WorldUpdatePosition(GetGameObject().GetTransform().Position());
        if (_show) hand->Show();
        else hand->Hide();
    }
    EndTutorialStep();
}
