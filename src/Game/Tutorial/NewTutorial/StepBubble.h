#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"
#include "UI/Tutorial/TextBubbleAnchors.h"

#include "engine/events/Subscription.h"
#include "engine/scene/Weak.h"

#include "engine/math/Vector2.h"

#include <string>

class TextBubble;

/// A step that speaks through the scene's TextBubble, placed over the step's own object (put the
/// object where the bubble should point). It ends when the bubble has hidden: by its dismiss
/// button, by another step hiding the shared bubble, or by an end from outside, which hides the
/// bubble at once.
class StepBubble : public Tutorial::BaseTutorialStep {
public:
    /// Scene data: what the bubble says, its size, its pivot and whether it offers its dismiss button.
    void SetText(std::string text) { _text = std::move(text); }
    void SetSize(float width, float height) {
        _width = width;
        _height = height;
    }
    void SetAnchor(TextBubbleAnchors anchor) { _anchor = anchor; }
    void SetShowButton(bool showButton) { _showButton = showButton; }

    /// Listens for the bubble's hide, then sets the bubble up and shows it. Without a bubble in the
    /// scene there is nothing to dismiss: the step ends at once (the look-up logged why).
    void StartTutorialStep() override;
    /// Hides the bubble at once; the hide then ends the step when this step listens for it.
    void EndTutorialStep() override;

protected:
    /// Finds the scene's TextBubble; subclasses call this first.
    void LookUpReferences() override;

    /// Sets the bubble up over the step's object with this step's text and shows it.
    void ShowTextBubble();
    /// From now on the bubble's next hide ends the step.
    void ListenForHide();
    /// Runs when the bubble has hidden, right before the step reports its end.
    virtual void BubbleHidden() {}
    /// Reports the end without touching the bubble.
    void CompleteStep() { Tutorial::BaseTutorialStep::EndTutorialStep(); }
    /// Null when the scene has none.
    TextBubble* Bubble() const { return _textBubble.Get(); }

private:
    void HandleHide();
    engine::Vector2 BubblePosition(TextBubble& bubble) const;

    engine::Weak<TextBubble> _textBubble;
    std::string _text;
    float _width = 700;
    float _height = 250;
    TextBubbleAnchors _anchor = TextBubbleAnchors::BOTTOM_MIDDLE;
    bool _showButton = true;
    engine::Subscription _hideSubscription;
};
