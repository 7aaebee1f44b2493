/*
 * Places a rectangle between two points, then slides it to either end through SlideTo.
 */
#include "Utility/ActionMove.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>

void ActionMove::OnCreate() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::ErrorF("ActionMove on '{}' has no rectangle to slide", GetGameObject().Name());
        return;
    }
    _rectTransform = rect->GetWeakAs<engine::RectTransform>();
    // From x 100 to x 300, a fraction of 0.25 starts at 150; a fraction of 2 counts as 1 and
    // starts at 300.
    const float along = std::clamp(_initStartPos, 0.0f, 1.0f);
    rect->SetAnchoredPosition(_startPosition + (_endPosition - _startPosition) * along);
}

void ActionMove::Execute() { SlideTo(_endPosition); }

void ActionMove::Revert() { SlideTo(_startPosition); }

void ActionMove::SlideTo(engine::Vector2 target) {
    // Killed without completing, so the next slide starts from wherever this one got to.
    _currentTween.Kill(false);
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // Speed-based, so _speed is a rate and the time follows the distance left: 300 units at 100
    // take 3 seconds.
    _currentTween = engine::UiTweens::AnchorMove(*rect, target, _speed).SetSpeedBased();
}
