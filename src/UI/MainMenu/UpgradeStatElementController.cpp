/*
 * Fades a stat row in through its canvas group, which OnCreate must have found for the fade to
 * show. The duration grows with the order: order 3 takes 3 x 0.5 = 1.5 seconds.
 */
#include "UI/MainMenu/UpgradeStatElementController.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

namespace {

/// Each step of order adds this much to a row's fade.
constexpr double SecondsPerOrder = 0.5;

} // namespace

void UpgradeStatElementController::OnCreate() {
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) {
        _canvasGroup = group->GetWeakAs<engine::CanvasGroup>();
        group->SetAlpha(0);
    }
}

void UpgradeStatElementController::Show(int order) {
    engine::Engine* engine = GetEngine();
    if (!engine) return;
    engine::Weak<engine::CanvasGroup> group = _canvasGroup;
    // The callback holds only a weak handle to the group, so a step that runs after the group is
    // gone does nothing.
    _currentTween = engine->Tweens().Number(0, 1, order * SecondsPerOrder, [group](float alpha) {
        if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
    });
    _currentTween.SetLink(*this);
}

void UpgradeStatElementController::Hide() { _currentTween.Kill(); }

} // namespace UI
