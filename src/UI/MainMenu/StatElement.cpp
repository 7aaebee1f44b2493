/*
 * Animates and switches one row made of two layers: the content under a canvas group, and the
 * background image on the row's own object. Activate and Deactivate switch the content and set the
 * background's alpha, while ShowStat moves and fades the content alone. OnCreate finds both
 * layers, so calls made before it leave them unchanged. A single tween handle is kept, and a new
 * entrance or the row's removal kills the one before.
 */
#include "UI/MainMenu/StatElement.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace UI {

namespace {

// ShowStat's delay counts steps of this length: delays 0, 1 and 2 start at 0, 0.5 and 1 second. A
// rise takes 0.3 seconds, so one row is in place before the next begins.
constexpr double SecondsPerDelayStep = 0.5;
constexpr double RiseSeconds = 0.3;
/// How far below its place the content starts.
constexpr float RiseDistance = 10;

using engine::WeakOf;

} // namespace

void StatElement::SetParts(engine::Text* text, engine::UIImage* icon) {
    _text = WeakOf(text);
    _icon = WeakOf(icon);
}

void StatElement::OnCreate() {
    _canvasGroup = WeakOf(GetGameObject().GetComponentInChildren<engine::CanvasGroup>(true));
    _background = WeakOf(GetGameObject().GetComponent<engine::UIImage>());
}

void StatElement::Setup(const std::string& text, const std::string& sprite) {
    if (engine::Text* label = _text.Get()) label->SetText(text);
    if (engine::UIImage* icon = _icon.Get()) icon->SetSprite(sprite);
}

void StatElement::Activate() {
    SetContentActive(true);
    SetBackgroundAlpha(1);
}

void StatElement::Deactivate() {
    SetContentActive(false);
    SetBackgroundAlpha(0.5f);
}

void StatElement::SetContentActive(bool active) {
    // This switches the group's whole object, so the group has to sit on a child: on the row's own
    // object it would take the background away too.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->GetGameObject().SetActive(active);
}

void StatElement::SetBackgroundAlpha(float alpha) {
    if (engine::UIImage* background = _background.Get()) {
        background->SetColor(background->GetColor().WithAlpha(alpha));
    }
}

void StatElement::ShowStat(float delay) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    // Made transparent at once, so the content does not show during the delay.
    if (group) group->SetAlpha(0);
    _currentTween.Kill();
    engine::Engine* engine = GetEngine();
    if (!engine) return;
    // The callback holds its own weak reference, so a group destroyed in mid-animation is skipped.
    engine::Weak<engine::CanvasGroup> target = _canvasGroup;
    _currentTween = engine->Tweens().Number(0, 1, RiseSeconds, [target](float value) {
        engine::CanvasGroup* content = target.Get();
        if (!content) return;
        const float t = std::clamp(value, 0.0f, 1.0f);
        content->SetAlpha(t);
        // The height runs from -10 at t = 0 through -5 at t = 0.5 to 0, so the content's rest
        // position must be its parent's origin.
        content->GetGameObject().GetTransform().SetLocalPosition({0, -RiseDistance + RiseDistance * t});
    });
    _currentTween.SetDelay(delay * SecondsPerDelayStep).SetLink(*this);
}

void StatElement::HideStat() {
    _currentTween.Kill();
    if (engine::Engine* engine = GetEngine()) engine->Destroy(GetGameObject());
}

} // namespace UI
