/*
 * Adds a spotlight to the bubble step. A tap on it only hides the bubble; the hide event then
 * releases the spotlight and ends the step, so a dismissal by button cleans up the same way.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleAction.h"

#include "Game/Tutorial/NewTutorial/TutorialSceneLookup.h"
#include "UI/FocusCutout.h"
#include "UI/Tutorial/TextBubble.h"

void StepBubbleAction::LookUpReferences() {
    StepBubble::LookUpReferences();
    _focusCutout = FindTutorialSceneObject<FocusCutout>(*this, "FocusCutout");
}

void StepBubbleAction::StartTutorialStep() {
    StepBubble::StartTutorialStep();
    FocusCutout* cutout = _focusCutout.Get();
    if (!cutout) return;
    cutout->WorldUpdatePosition(GetGameObject().GetTransform().Position() + engine::Vector2{0, 1});
    // The cutout is a shared scene object that may keep this action longer than the step lives,
    // hence the weak reference.
    cutout->SetClickAction([step = GetWeakAs<StepBubbleAction>()] {
        if (StepBubbleAction* self = step.Get()) self->Click();
    });
    cutout->Focus(FocusRadius);
}

void StepBubbleAction::BubbleHidden() {
    if (FocusCutout* cutout = _focusCutout.Get()) cutout->Unfocus();
}

void StepBubbleAction::Click() {
    if (TextBubble* bubble = Bubble()) bubble->Hide(false);
}
