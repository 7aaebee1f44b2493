/*
 * Moves a content rectangle with pointer drags and pushes it back where it would leave a gap in
 * the viewport. OnDrag and LateUpdate both end in ClampContent, which compares the canvas-space
 * bounds of the two rectangles and corrects the anchored position on the enabled axes. Both are
 * held weakly: without a content these steps do nothing, and without a viewport this object's own
 * rectangle is used.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// The canvas-space box around the rectangle's corners.
CanvasRect CanvasBounds(const RectTransform& rect) {
    auto corners = rect.CanvasCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (Vector2 c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// How far the content must move along one axis so that it leaves no gap in the viewport; a
// content shorter than the viewport lines up with the viewport's `startAtMax` side (top) or min side (left).
float Correction(float contentMin, float contentMax, float viewMin, float viewMax, bool startAtMax) {
    // Take a view of 0..200. Content 0..50 is shorter, so it moves by 150 with startAtMax and by 0
    // without. Content 20..320 moves by -20, and content -250..50 by 150. Longer content can leave
    // a gap on one side only, so the first match is enough.
    if (contentMax - contentMin <= viewMax - viewMin) return startAtMax ? viewMax - contentMax : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content ? content->GetWeakAs<RectTransform>() : Weak<RectTransform>{};
}

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return RectTransform::Of(GetGameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? viewport->GetWeakAs<RectTransform>() : Weak<RectTransform>{};
}

void ScrollRect::ClampContent() {
    RectTransform* content = Content();
    if (!content) return;
    CanvasRect box = CanvasBounds(*content), view = CanvasBounds(Viewport());
    Vector2 move{_horizontal ? Correction(box.XMin, box.XMax(), view.XMin, view.XMax(), false) : 0,
                 _vertical ? Correction(box.YMin, box.YMax(), view.YMin, view.YMax(), true) : 0};
    // The move is measured in canvas space but added to the anchored position, which is why the
    // content has to be unscaled and unrotated.
    if (move != Vector2{}) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { _dragging = Content() != nullptr; }

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* content = Content();
    Canvas* canvas = RectTransform::Of(GetGameObject()).GetCanvas();
    if (!content || !canvas) return;
    // Converting both the current and the previous pointer position and subtracting them gives the
    // movement in canvas units; if either cannot be converted, this drag step is dropped.
    auto now = canvas->ScreenToCanvasPoint(eventData.Position);
    auto before = canvas->ScreenToCanvasPoint(eventData.Position - eventData.Delta);
    if (!now || !before) return;
    Vector2 move = *now - *before;
    if (!_horizontal) move.x = 0;
    if (!_vertical) move.y = 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    ClampContent();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() { ClampContent(); }

} // namespace engine
