#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class RectTransform;
}

/// Keeps its panel inside the screen's safe area (clear of a notch or rounded corners) by setting
/// the panel's anchors, side by side as chosen. Applies on creation, then whenever the safe area
/// changes, looked at every 0.5 s of game time (not while the game is paused at time scale 0).
class SafeArea : public engine::Component {
public:
    bool UseTop = true;
    bool UseBottom = true;
    bool UseLeft = true;
    bool UseRight = true;

    /// The screen's safe area in pixels, measured from the lower-left corner with y up, as the
    /// panel's anchors are.
    engine::Rect GetSafeArea() const;

protected:
    /// Takes the panel (this object's rectangle) and fits it.
    void OnCreate() override;
    void Update() override;

private:
    void Refresh();
    void ApplySafeArea(engine::Rect area);

    engine::Weak<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea;
    double _timer = 0;
};
