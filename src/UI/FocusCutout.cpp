/*
 * Moves a spotlight hole and animates its size by writing a radius into a shared material, which
 * the shade reads when it draws and blocks taps. Focus and Unfocus both run through one tween, so
 * the latest call wins.
 */
#include "UI/FocusCutout.h"

#include "UI/OverlayPlacement.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void FocusCutout::SetReferences(engine::MaterialProperties* cutout, engine::Camera* camera, engine::Button* button) {
    _cutout = cutout ? cutout->GetWeakAs<engine::MaterialProperties>() : engine::Weak<engine::MaterialProperties>{};
    _camera = camera ? camera->GetWeakAs<engine::Camera>() : engine::Weak<engine::Camera>{};
    _button = button ? button->GetWeakAs<engine::Button>() : engine::Weak<engine::Button>{};
}

void FocusCutout::OnCreate() {
    _thisTransform = engine::RectTransform::Of(GetGameObject()).GetWeakAs<engine::RectTransform>();
    // This reaches the material only if SetReferences has already supplied it; otherwise nothing
    // is written.
    SetRadius(OpenRadius);
}

void FocusCutout::SetClickAction(std::function<void()> action) {
    engine::Button* button = _button.Get();
    if (!button) {
        engine::Log::ErrorF("FocusCutout on '{}' has no button to take the tap", GetGameObject().Name());
        return;
    }
    engine::Weak<engine::Button> weakButton = _button;
    button->AddListener([weakButton, action = std::move(action)] {
        // The listeners come off before the action runs, so an action that calls SetClickAction
        // itself keeps its new listener; the other order would wipe it.
        if (engine::Button* tapped = weakButton.Get()) tapped->RemoveAllListeners();
        if (action) action();
    });
}

void FocusCutout::Focus(float endval) {
    // Starts from fully open: with an end value of 0.04, halfway gives 1 - 0.96 × 0.5 = 0.52. The
    // clamp keeps the radius between the two ends.
    AnimateRadius([endval](float v) { return OpenRadius + (endval - OpenRadius) * std::clamp(v, 0.0f, 1.0f); });
}

void FocusCutout::Unfocus() {
    AnimateRadius(
        [](float v) { return UnfocusStartRadius + (OpenRadius - UnfocusStartRadius) * std::clamp(v, 0.0f, 1.0f); });
}

void FocusCutout::AnimateRadius(std::function<float(float)> radiusAt) {
    // The old tween must stop first, or both would write the radius in the same frames.
    _currentTween.Kill();
    _currentTween =
        EngineRef()
            .Tweens()
            .Number(0, 1, _showDuration, [this, radiusAt = std::move(radiusAt)](float v) { SetRadius(radiusAt(v)); })
            .SetUnscaled()
            .SetLink(*this);
}

void FocusCutout::WorldUpdatePosition(engine::Vector2 worldPoint) {
    // When the conversion yields no point, the hole stays where it was.
    if (auto local = OverlayPlacement::WorldToCanvasPoint(*this, OverlayPlacement::ParentCanvas(*this), _camera.Get(),
                                                          worldPoint))
        GetGameObject().GetTransform().SetLocalPosition(*local);
}

void FocusCutout::UpdatePosition(engine::Vector2 position) {
    if (engine::RectTransform* rect = _thisTransform.Get()) rect->SetAnchoredPosition(position);
}

float FocusCutout::Radius() const {
    const engine::MaterialProperties* material = _cutout.Get();
    return material ? material->GetFloat(RadiusProperty, OpenRadius) : OpenRadius;
}

void FocusCutout::SetRadius(float radius) {
    if (engine::MaterialProperties* material = _cutout.Get()) material->SetFloat(RadiusProperty, radius);
}
