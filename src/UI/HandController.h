#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine

/// The tutorial's pointing hand: placed over a widget or a board object, faded in and out through
/// its canvas group on unscaled time (so it works while the game is paused). It starts hidden.
/// One per scene that runs a step list; the steps find it by type.
class HandController : public engine::Component {
public:
    /// Scene data: the group whose alpha shows the hand, and the world camera for the conversions
    /// (null: the scene's main camera at each conversion).
    void SetReferences(engine::CanvasGroup* canvasGroup, engine::Camera* camera);
    /// Seconds of a fade (default 0.2).
    void SetShowDuration(double seconds) { _showDuration = seconds; }

    /// Sets the hand's anchored position.
    void UpdatePosition(engine::Vector2 position);
    /// Puts the hand over a world point, through the camera and the canvas found on creation.
    void WorldUpdatePosition(engine::Vector2 worldPoint);
    /// Fades in from alpha 0, whatever the alpha was.
    void Show();
    /// Fades out from alpha 1, whatever the alpha was.
    void Hide();

    /// The group's alpha; 0 without a group.
    float Alpha() const;

protected:
    /// Finds the canvas above, takes its own rectangle and hides the hand.
    void OnCreate() override;

private:
    void Fade(float from, float to);
    void SetAlpha(float alpha);

    engine::Weak<engine::CanvasGroup> _canvasGroup;
    engine::Weak<engine::Camera> _camera;
    double _showDuration = 0.2;
    engine::Tween _currentTween;
    engine::Weak<engine::Canvas> _canvas;
    engine::Weak<engine::RectTransform> _thisTransform;
};
