/*
 * Moves a pointing hand and fades it through a canvas group. OnCreate caches the canvas and
 * rectangle that the two positioning methods use, while Show and Hide share one tween slot through
 * Fade. Positioning and fading are independent, so the hand can be moved while hidden or in
 * mid-fade.
 */
#include "UI/HandController.h"

#include "UI/OverlayPlacement.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void HandController::SetReferences(engine::CanvasGroup* canvasGroup, engine::Camera* camera) {
    _canvasGroup = canvasGroup ? canvasGroup->GetWeakAs<engine::CanvasGroup>() : engine::Weak<engine::CanvasGroup>{};
    _camera = camera ? camera->GetWeakAs<engine::Camera>() : engine::Weak<engine::Camera>{};
}

void HandController::OnCreate() {
    engine::Canvas* canvas = OverlayPlacement::ParentCanvas(*this);
    _canvas = canvas ? canvas->GetWeakAs<engine::Canvas>() : engine::Weak<engine::Canvas>{};
    _thisTransform = engine::RectTransform::Of(GetGameObject()).GetWeakAs<engine::RectTransform>();
    // Takes effect only if SetReferences has already supplied the group; otherwise SetAlpha does
    // nothing.
    SetAlpha(0);
}

void HandController::UpdatePosition(engine::Vector2 position) {
    if (engine::RectTransform* rect = _thisTransform.Get()) rect->SetAnchoredPosition(position);
}

void HandController::WorldUpdatePosition(engine::Vector2 worldPoint) {
    // When the conversion yields no point, the hand stays where it was.
    if (auto local = OverlayPlacement::WorldToCanvasPoint(*this, _canvas.Get(), _camera.Get(), worldPoint))
        GetGameObject().GetTransform().SetLocalPosition(*local);
}

void HandController::Show() { Fade(0, 1); }

void HandController::Hide() { Fade(1, 0); }

float HandController::Alpha() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return group ? group->Alpha() : 0;
}

void HandController::Fade(float from, float to) {
    // Stops the previous fade first, or a Hide called during a Show would leave two tweens writing
    // the same alpha in opposite directions.
    _currentTween.Kill();
    _currentTween = EngineRef()
                        .Tweens()
                        .Number(from, to, _showDuration, [this](float alpha) { SetAlpha(alpha); })
                        .SetUnscaled()
                        .SetLink(*this);
}

void HandController::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}
