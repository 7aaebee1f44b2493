#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class Button;
class Camera;
class MaterialProperties;
class RectTransform;
} // namespace engine

/// The tutorial's spotlight: a shade (CutoutShade) with a circular hole centred on this widget's
/// rectangle, whose size is the shade material's "_Radius" (1 open, the tutorial focuses to 0.04
/// and 0.025), and a button on this widget that takes the player's tap on the spotlight. One per
/// scene that runs a step list; the steps find it by type. Its animations run on unscaled time,
/// so they work while the game is paused. Its parent's frame must coincide with its canvas's.
class FocusCutout : public engine::Component {
public:
    static constexpr const char* RadiusProperty = "_Radius";
    static constexpr float OpenRadius = 1;
    /// Where Unfocus starts, whatever the radius was.
    static constexpr float UnfocusStartRadius = 0.06f;

    /// Scene data: the shade's material, the world camera for the conversions and the tap button.
    /// Null camera: the scene's main camera at each conversion.
    void SetReferences(engine::MaterialProperties* cutout, engine::Camera* camera, engine::Button* button);
    /// Seconds of every focus and unfocus (default 1).
    void SetShowDuration(double seconds) { _showDuration = seconds; }

    /// Runs `action` on the next tap of the button, once: the tap first takes every listener off
    /// the button, then runs the action (an empty one runs nothing). Each call adds one listener.
    /// Without a button it logs an error and the action never runs.
    void SetClickAction(std::function<void()> action);
    /// Closes the hole from open to `endval` over the show duration, whatever its present size.
    void Focus(float endval);
    /// Opens the hole from 0.06 to 1 over the show duration, whatever its present size.
    void Unfocus();
    /// Puts the hole over a world point, through the camera and the canvas above the widget.
    void WorldUpdatePosition(engine::Vector2 worldPoint);
    /// Sets the widget's anchored position.
    void UpdatePosition(engine::Vector2 position);

    /// The material's radius; open when there is no material.
    float Radius() const;

protected:
    /// Takes its own rectangle and opens the hole.
    void OnCreate() override;

private:
    void SetRadius(float radius);
    void AnimateRadius(std::function<float(float)> radiusAt);

    engine::Weak<engine::MaterialProperties> _cutout;
    double _showDuration = 1;
    engine::Weak<engine::Camera> _camera;
    engine::Weak<engine::Button> _button;
    engine::Tween _currentTween;
    engine::Weak<engine::RectTransform> _thisTransform;
};
