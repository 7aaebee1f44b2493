/*
 * Runs a step whose end follows from the bubble's hide event: the start subscribes and shows, and
 * the hide handler runs the subclass hook and reports completion. An end from outside takes the
 * same route by hiding the bubble, and completes directly only when there is none.
 */
#include "Game/Tutorial/NewTutorial/StepBubble.h"

#include "Game/Tutorial/NewTutorial/TutorialSceneLookup.h"
#include "UI/OverlayPlacement.h"
#include "UI/Tutorial/TextBubble.h"

#include "engine/ui/Canvas.h"

void StepBubble::LookUpReferences() { _textBubble = FindTutorialSceneObject<TextBubble>(*this, "TextBubble"); }

void StepBubble::StartTutorialStep() {
    if (!Bubble()) {
        CompleteStep();
        return;
    }
    ListenForHide();
    ShowTextBubble();
}

void StepBubble::EndTutorialStep() {
    if (TextBubble* bubble = Bubble()) bubble->Hide(true);
    else CompleteStep();
}

void StepBubble::ShowTextBubble() {
    TextBubble* bubble = Bubble();
    if (!bubble) return;
    bubble->Setup(_width, _height, _text, BubblePosition(*bubble), _anchor, _showButton);
    bubble->Show();
}

void StepBubble::ListenForHide() {
    if (TextBubble* bubble = Bubble()) _hideSubscription = bubble->OnHide().Subscribe([this] { HandleHide(); });
}

void StepBubble::HandleHide() {
    // Dropped first because the bubble is shared: completing may start the next step inside this
    // call, and that step's hide must not end this one again.
    _hideSubscription.Dispose();
    BubbleHidden();
    CompleteStep();
}

engine::Vector2 StepBubble::BubblePosition(TextBubble& bubble) const {
    // The bubble's frame is taken to coincide with the first canvas on it or above it.
    const engine::Canvas* canvas = bubble.GetGameObject().GetComponentInParent<engine::Canvas>();
    return OverlayPlacement::WorldToCanvasPoint(*this, canvas, nullptr, GetGameObject().GetTransform().Position())
        .value_or(engine::Vector2{});
}
