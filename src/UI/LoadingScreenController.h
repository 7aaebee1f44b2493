#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

class LoadingBarFill;

/// The full-screen overlay that covers a room change. It hides itself on creation. Its fades run
/// on unscaled time, so it works while the game's time scale is 0; a fade first stops the other
/// one, so a Hide never deactivates a screen that a later Show brought back.
class LoadingScreenController : public engine::Component {
public:
    /// Seconds each fade lasts.
    static constexpr double FadeSeconds = 0.5;

    /// The bar that shows the progress and the group whose alpha fades the whole overlay; set by its
    /// builder in `src/Scenes/`.
    void SetReferences(LoadingBarFill& loadingBar, engine::CanvasGroup& canvasGroup);

    /// A task: activates the overlay, shows an empty bar and fades in from alpha 0. Completes when
    /// its fade ends: at full opacity, or earlier when a Hide stopped it.
    engine::Routine Show();
    /// A task: fades out from alpha 1 and deactivates the overlay at the end. Completes once the
    /// overlay is inactive or its fade was stopped by a Show; at once for an inactive overlay
    /// (whose fade still runs and deactivates it again when it ends).
    engine::Routine Hide();
    /// `value` is a scene load's progress, 0 to 0.9 while loading: the bar shows
    /// clamp(value / 0.9, 0, 1) × 100 percent.
    void UpdateLoadingBar(float value);

protected:
    void OnCreate() override;

private:
    engine::Tween ShowLoadingScreen();
    engine::Tween HideLoadingScreen();
    engine::Tween Fade(float from, float to);
    void DeactivateScreen();
    void SetAlpha(float alpha);

    engine::Weak<LoadingBarFill> _loadingBar;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    engine::Tween _fade;
    float _fadeValue = 0;
};
