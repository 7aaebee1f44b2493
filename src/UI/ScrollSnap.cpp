/*
 * Pulls the content of a scroll view to its nearest item. OnStart collects the items, LateUpdate
 * compares the nearest one with the last one snapped to, and a difference starts the SnapTo
 * routine, which moves the content over several frames. While isSnapping is set LateUpdate makes
 * no new choice, so each way out of SnapTo clears it, and OnDisable does too.
 */
#include "UI/ScrollSnap.h"

#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"
#include "engine/schedule/Wait.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fractional steps keep shrinking the gap without quite closing it, so this distance counts as
// arrival and the exact position is set afterwards.
constexpr float ArrivedDistance = 0.01f;

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

void ScrollSnap::OnStart() {
    childElements.clear();
    for (engine::RectTransform* rect : GetGameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
        childElements.push_back(rect->GetWeakAs<engine::RectTransform>());
    }
}

void ScrollSnap::LateUpdate() {
    ScrollRect::LateUpdate();
    if (!enableSnapping || isSnapping) return;
    engine::RectTransform* content = Content();
    if (!content) return;
    const int closest = ClosestElement(*content);
    if (closest == currentIndex) return;
    currentIndex = closest;
    StartRoutine(SnapTo(closest));
}

void ScrollSnap::OnDisable() { isSnapping = false; }

int ScrollSnap::ClosestElement(const engine::RectTransform& content) const {
    const float contentTop = content.Size().y * content.Pivot().y;
    float smallest = std::numeric_limits<float>::infinity();
    int closest = 0;
    for (std::size_t i = 0; i < childElements.size(); ++i) {
        const engine::RectTransform* element = childElements[i].Get();
        if (!element) continue;
        // Zero when the content stands where SnapTo would put it: with height 400, pivot 1 and an
        // item at 500 the target is 500 - 400 = 100, and 400 + 100 - 500 = 0.
        const float d = std::abs(contentTop + content.AnchoredPosition().y - element->AnchoredPosition().y);
        if (d < smallest) {
            smallest = d;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

engine::Routine ScrollSnap::SnapTo(int index) {
    isSnapping = true;
    engine::RectTransform* content = Content();
    const engine::RectTransform* element =
        index < static_cast<int>(childElements.size()) ? childElements[index].Get() : nullptr;
    if (!content || !element) {
        isSnapping = false;
        co_return;
    }
    const engine::Vector2 target{content->AnchoredPosition().x,
                                 element->AnchoredPosition().y - content->Size().y * content->Pivot().y};
    engine::Weak<engine::RectTransform> moved = content->GetWeakAs<engine::RectTransform>();
    while (moved.Get() && Distance(moved.Get()->AnchoredPosition(), target) > ArrivedDistance) {
        engine::RectTransform& rect = *moved.Get();
        // At speed 10 a frame of 0.02 s closes 0.2 of the gap, so 100 becomes 80, then 64; the
        // clamp keeps a frame longer than 0.1 s from overshooting.
        const float step = std::clamp(snapSpeed * static_cast<float>(GetTime().DeltaTime), 0.0f, 1.0f);
        const engine::Vector2 now = rect.AnchoredPosition();
        rect.SetAnchoredPosition({now.x + (target.x - now.x) * step, now.y + (target.y - now.y) * step});
        co_await engine::Wait::NextFrame();
    }
    if (engine::RectTransform* rect = moved.Get()) rect->SetAnchoredPosition(target);
    isSnapping = false;
}
