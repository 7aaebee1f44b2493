#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/UiRevision.h"

namespace engine {

class RectTransform;

/// A scroll view: a finger dragging anywhere on it (its children included, buttons too) moves the
/// Content's anchored position along the allowed axes, kept so that the content never leaves a gap
/// inside the viewport (content smaller than the viewport stays at its top / left edge). The
/// canvas cuts the viewport's children to the viewport's rectangle, for drawing and for ray casts.
/// The viewport is this object unless set; the content should be a child of it, unrotated and
/// unscaled.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() { UiRevision::Bump(); }
    ~ScrollRect() override { UiRevision::Bump(); }
    ScrollRect(const ScrollRect&) = delete;
    ScrollRect& operator=(const ScrollRect&) = delete;

    /// The moved rectangle; null when none (dragging then does nothing).
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    /// The clipping rectangle: the one set, else this object's own.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport);
    /// Which axes drag (default vertical only).
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    /// Whether a drag is moving the content now.
    bool IsDragging() const { return _dragging; }

    /// Moves the content back inside its bounds (after its size changed, say).
    void ClampContent();

    /// The drag moves the content by the finger's movement in canvas units, then clamps it.
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

protected:
    /// Keeps the content in bounds every frame; a subclass that adds its own step calls this first.
    void LateUpdate() override;

private:
    Weak<RectTransform> _content;
    Weak<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _dragging = false;
};

} // namespace engine
