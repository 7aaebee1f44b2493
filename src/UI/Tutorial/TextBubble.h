#pragma once

#include "UI/Tutorial/TextBubbleAnchors.h"

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/RoutineScheduler.h"
#include "engine/tween/Tween.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

/// The tutorial's speech bubble: Setup prepares it, Show grows its frame from nothing, then types
/// the text and offers the dismiss button when asked; Hide (or the dismiss button) stops the typing,
/// shrinks the frame away and raises OnHide. Growth, shrink and typing run on unscaled time, so they
/// work while the game is paused. It starts hidden. One per scene that runs a step list; the steps
/// find it by type.
///
/// Typing takes one wait per UTF-16 unit of the text, but shows only whole characters: the first
/// half of a character beyond the basic plane shows nothing new, the second half shows it whole.
class TextBubble : public engine::Component {
public:
    static constexpr float DefaultWidth = 700;
    static constexpr float DefaultHeight = 250;

    /// Raised each time the bubble has finished hiding (at once for an instant hide).
    engine::Event<>& OnHide() { return _onHide; }

    /// Scene data: the dismiss button and the label that shows the typed text.
    void SetReferences(engine::Button* button, engine::Text* label);
    /// Seconds of a growth or shrink (default 1).
    void SetShowDuration(double seconds) { _showDuration = seconds; }
    /// Real seconds waited after each typed UTF-16 unit (default 0.05).
    void SetTypingSpeed(double seconds) { _typingSpeed = seconds; }
    /// Scene data: the text until the first Setup replaces it.
    void SetText(std::string text) { _text = std::move(text); }

    /// Prepares the bubble without showing it: its pivot from `anchor`, its full size, its text, its
    /// local position; the button goes off and the label is cleared.
    void Setup(float width, float height, std::string text, engine::Vector2 position, TextBubbleAnchors anchor,
               bool showButton);
    /// Grows the frame from zero to its full size; then types the text and shows the button when
    /// Setup asked for it.
    void Show();
    /// Stops the typing, turns the button off and clears the label; instant: the frame is zero and
    /// OnHide is raised at once; otherwise the frame shrinks from its full size and OnHide follows.
    void Hide(bool instant);
    /// Types the text anew from the start, stopping a typing in progress.
    void StartTypeText();

    /// Whether the typing routine runs.
    bool IsTyping() const;

protected:
    /// Takes its own rectangle, lets the button hide the bubble, and hides it at once.
    void OnCreate() override;

private:
    engine::Routine TypeText();
    engine::RectTransform* Holder();
    void SetFrameScale(float scale);
    void SetLabel(std::string text);
    void StopTyping();

    engine::Event<> _onHide;
    engine::Weak<engine::Button> _button;
    double _showDuration = 1;
    double _typingSpeed = 0.05;
    engine::Weak<engine::Text> _label;
    std::string _text;
    engine::Weak<engine::RectTransform> _holder;
    engine::Tween _currentTween;
    std::optional<engine::RoutineScheduler::Id> _currentCoroutine;
    std::array<engine::Vector2, 5> anchors{{{0, 0}, {0.5f, 0}, {1, 0}, {0.5f, 1}, {1, 1}}};
    bool _showButton = false;
    float _width = DefaultWidth;
    float _height = DefaultHeight;
};
